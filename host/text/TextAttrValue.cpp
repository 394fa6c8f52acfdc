/*
 * Gives a text attribute a tagged value and groups such values in a set with one entry per class.
 * The set stays sorted by class, which the binary searches in Find and Set depend on; Merge and
 * reading both insert through Set to keep it so. Both types use one ReadWrite for the two stream
 * directions, so the order of fields is the stored format.
 */
#include "text/TextAttrValue.h"

#include <algorithm>

#include "ids/HostClassIDs.h"
#include "streams/IPMStream.h"

namespace host {
namespace text {

AttrValue AttrValue::OfUID(ClassID cls, UID uid) {
    AttrValue v;
    v.fClass = cls;
    v.fUID = uid;
    return v;
}
AttrValue AttrValue::OfReal(ClassID cls, PMReal value) {
    AttrValue v;
    v.fClass = cls;
    v.fReal = value;
    return v;
}
AttrValue AttrValue::OfInt(ClassID cls, int16 value) {
    AttrValue v;
    v.fClass = cls;
    v.fInt = value;
    return v;
}
AttrValue AttrValue::OfString(ClassID cls, const PMString& value, int16 flag) {
    AttrValue v;
    v.fClass = cls;
    v.fString = value;
    v.fInt = flag;
    return v;
}

// Compares every slot, including those a given kind of value leaves at the default, so values made
// by different factories for one class can differ.
bool AttrValue::operator==(const AttrValue& o) const {
    return fClass == o.fClass && fUID == o.fUID && fReal == o.fReal && fInt == o.fInt && fString == o.fString;
}

void AttrValue::ReadWrite(IPMStream* s) {
    int32 cls = static_cast<int32>(fClass);
    s->XferInt32(cls);
    fClass = static_cast<ClassID>(cls);
    s->XferReference(fUID);
    s->XferReal(fReal);
    s->XferInt16(fInt);
    fString.ReadWrite(s);
}

// The pointer leads into the vector and holds only until the set next changes.
const AttrValue* AttrSet::Find(ClassID cls) const {
    auto it = std::lower_bound(fValues.begin(), fValues.end(), cls,
                               [](const AttrValue& v, ClassID c) { return v.fClass < c; });
    return it != fValues.end() && it->fClass == cls ? &*it : nullptr;
}

void AttrSet::Set(const AttrValue& v) {
    auto it = std::lower_bound(fValues.begin(), fValues.end(), v.fClass,
                               [](const AttrValue& a, ClassID c) { return a.fClass < c; });
    if (it != fValues.end() && it->fClass == v.fClass)
        *it = v;
    else
        fValues.insert(it, v);
}

void AttrSet::Remove(ClassID cls) {
    fValues.erase(std::remove_if(fValues.begin(), fValues.end(), [cls](const AttrValue& v) { return v.fClass == cls; }),
                  fValues.end());
}

// On a shared class the value from `o` wins; classes found only here stay.
void AttrSet::Merge(const AttrSet& o) {
    for (const AttrValue& v : o.fValues) Set(v);
}

void AttrSet::ReadWrite(IPMStream* s) {
    int32 n = static_cast<int32>(fValues.size());
    s->XferInt32(n);
    if (s->IsReading()) {
        // Emptied first, so a refused count leaves an empty set. A count of 3 needs at least 66
        // bytes.
        fValues.clear();
        // One value takes at least 22 bytes.
        if (n < 0 || static_cast<uint64>(n) * 22 > s->BytesLeft()) {
            if (n != 0) s->SetFailed();
            return;
        }
        for (int32 i = 0; i < n && s->GetStreamState() == kStreamStateGood; ++i) {
            AttrValue v;
            v.ReadWrite(s);
            // Set rather than an append: unsorted input ends up in order, and of two values with
            // one class the later stays.
            Set(v);
        }
    } else {
        for (AttrValue& v : fValues) v.ReadWrite(s);
    }
}

// Classes not named here count as character attributes, so a new paragraph attribute has to be
// added.
bool IsParagraphAttr(ClassID cls) {
    return cls == kTextAttrAlignmentBoss || cls == kTextAttrParaOptionBoss || cls == kAppliedParaStyleAttr;
}

}  // namespace text
}  // namespace host
