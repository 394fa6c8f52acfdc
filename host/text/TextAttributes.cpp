// Attribute objects (font, font style, point size, colour, alignment, the
// paragraph option) and the attribute list of apply-attributes commands.
#include "text/TextAttributes.h"

#include <vector>

#include "text/AttributeBossList.h"
#include "text/ITextAttrAlign.h"
#include "text/ITextAttrFontStyle.h"
#include "text/ITextAttrInt16.h"
#include "text/ITextAttrRealNumber.h"
#include "text/ITextAttrUID.h"
#include "ids/HostClassIDs.h"
#include "ids/HostImplIDs.h"
#include "object/CPMUnknown.h"
#include "object/Factory.h"
#include "object/InterfacePtr.h"
#include "object/ObjectUtils.h"

namespace host {
namespace text {
namespace {

class TextAttrUIDImpl : public CPMUnknown<ITextAttrUID> {
public:
    explicit TextAttrUIDImpl(IPMUnknown* boss) : CPMUnknown<ITextAttrUID>(boss) {}
    UID Get() const override { return fUID; }
    void Set(UID uid) override { fUID = uid; }

private:
    UID fUID = kInvalidUID;
};
CREATE_PMINTERFACE(TextAttrUIDImpl, kTextAttrUIDImpl);

class TextAttrRealNumberImpl : public CPMUnknown<ITextAttrRealNumber> {
public:
    explicit TextAttrRealNumberImpl(IPMUnknown* boss) : CPMUnknown<ITextAttrRealNumber>(boss) {}
    PMReal Get() const override { return fValue; }
    void Set(const PMReal& v) override { fValue = v; }

private:
    PMReal fValue = 0.0;
};
CREATE_PMINTERFACE(TextAttrRealNumberImpl, kTextAttrRealNumberImpl);

class TextAttrAlignImpl : public CPMUnknown<ITextAttrAlign> {
public:
    explicit TextAttrAlignImpl(IPMUnknown* boss) : CPMUnknown<ITextAttrAlign>(boss) {}
    int16 Get() const override { return fValue; }
    void Set(int16 v) override { fValue = v; }

private:
    int16 fValue = kLeft;
};
CREATE_PMINTERFACE(TextAttrAlignImpl, kTextAttrAlignImpl);

class TextAttrFontStyleImpl : public CPMUnknown<ITextAttrFontStyle> {
public:
    explicit TextAttrFontStyleImpl(IPMUnknown* boss) : CPMUnknown<ITextAttrFontStyle>(boss) {}
    const PMString& GetFontStyleName() const override { return fName; }
    bool16 GetFlag() const override { return fFlag; }
    void SetFontStyleName(const PMString& name, bool16 flag) override {
        // The flag is cleared after the assignment because the assignment replaces the whole
        // string. A font style name is font data that is matched by its text, so it must not pass
        // through translation.
        fName = name;
        fName.SetTranslatable(kFalse);
        fFlag = flag;
    }

private:
    PMString fName;
    // Starts true, in step with the default flag of AttrValue::OfString.
    bool16 fFlag = kTrue;
};
CREATE_PMINTERFACE(TextAttrFontStyleImpl, kTextAttrFontStyleImpl);

class TextAttrInt16Impl : public CPMUnknown<ITextAttrInt16> {
public:
    explicit TextAttrInt16Impl(IPMUnknown* boss) : CPMUnknown<ITextAttrInt16>(boss) {}
    int16 Get() const override { return fValue; }
    void Set(int16 v) override { fValue = v; }

private:
    int16 fValue = 0;
};
CREATE_PMINTERFACE(TextAttrInt16Impl, kTextAttrInt16Impl);

// Holds one attribute object per class, in the order in which the classes were first applied. The
// key is the class given by the caller, which can differ from the object's own class.
class AttributeBossListImpl : public CPMUnknown<AttributeBossList> {
public:
    explicit AttributeBossListImpl(IPMUnknown* boss) : CPMUnknown<AttributeBossList>(boss) {}
    void ApplyAttribute(const IPMUnknown* attr, ClassID cls) override {
        // A null attribute is ignored and the list stays as it was.
        if (!attr) return;
        // An invalid class asks for the object's own class as the key.
        if (cls == kInvalidClass) cls = ::GetClass(attr);
        // The InterfacePtr takes over a reference without adding one, so the list adds its own
        // first. Without it the list would release a reference that belongs to the caller.
        attr->AddRef();
        InterfacePtr<IPMUnknown> held(const_cast<IPMUnknown*>(attr));
        // A class already present has its object replaced in place, so its index stays. Applying a
        // point size, a colour and another point size leaves two entries, with the second size at
        // index 0.
        for (auto& e : fAttrs) {
            if (e.first == cls) {
                e.second = std::move(held);
                return;
            }
        }
        fAttrs.emplace_back(cls, std::move(held));
    }
    int32 CountBosses() const override { return static_cast<int32>(fAttrs.size()); }
    // The pointer is borrowed: no reference is added for the caller, so the caller must not
    // release it. It can go stale once the entry is replaced or the list is cleared. An index out
    // of range answers null.
    const IPMUnknown* QueryBossN(int32 i) const override {
        return i >= 0 && i < CountBosses() ? fAttrs[static_cast<size_t>(i)].second.get() : nullptr;
    }
    ClassID GetClassN(int32 i) const override {
        return i >= 0 && i < CountBosses() ? fAttrs[static_cast<size_t>(i)].first : kInvalidClass;
    }
    void ClearAllOverrides() override { fAttrs.clear(); }

private:
    std::vector<std::pair<ClassID, InterfacePtr<IPMUnknown>>> fAttrs;
};
CREATE_PMINTERFACE(AttributeBossListImpl, kAttributeBossListImpl);

}  // namespace

// The class passed in, not the object, decides which interface is asked for and is stored in the
// value. The output is written only on success, so a caller's value survives a false result.
bool AttrValueOf(const IPMUnknown* attr, ClassID cls, AttrValue* out) {
    if (!attr || !out) return false;
    switch (cls) {
        case kTextAttrFontUIDBoss:
        // Font and colour objects offer the same interface, so only the class kept in the value
        // tells the two apart.
        case kTextAttrColorBoss: {
            InterfacePtr<ITextAttrUID> v(attr, UseDefaultIID());
            if (!v) return false;
            *out = AttrValue::OfUID(cls, v->Get());
            return true;
        }
        case kTextAttrPointSizeBoss: {
            InterfacePtr<ITextAttrRealNumber> v(attr, UseDefaultIID());
            if (!v) return false;
            *out = AttrValue::OfReal(cls, v->Get());
            return true;
        }
        case kTextAttrAlignmentBoss: {
            InterfacePtr<ITextAttrAlign> v(attr, UseDefaultIID());
            if (!v) return false;
            *out = AttrValue::OfInt(cls, v->Get());
            return true;
        }
        // Also a 16-bit number, but carried by another interface than alignment, so the two cases
        // can't be merged.
        case kTextAttrParaOptionBoss: {
            InterfacePtr<ITextAttrInt16> v(attr, UseDefaultIID());
            if (!v) return false;
            *out = AttrValue::OfInt(cls, v->Get());
            return true;
        }
        case kTextAttrFontStyleBoss: {
            InterfacePtr<ITextAttrFontStyle> v(attr, UseDefaultIID());
            if (!v) return false;
            *out = AttrValue::OfString(cls, v->GetFontStyleName(), v->GetFlag());
            return true;
        }
        // The two applied-style keys end here as well. They have no attribute object;
        // ApplyTextStyleCmd builds their value directly.
        default:
            return false;
    }
}

AttrSet ToAttrSet(const AttributeBossList* list) {
    AttrSet set;
    // A null list gives an empty set, because the list is tested before each count. Entries that
    // AttrValueOf can't read are left out without an error.
    for (int32 i = 0; list && i < list->CountBosses(); ++i) {
        AttrValue v;
        if (AttrValueOf(list->QueryBossN(i), list->GetClassN(i), &v)) set.Set(v);
    }
    return set;
}

}  // namespace text
}  // namespace host
