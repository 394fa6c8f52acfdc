#pragma once
// Host-side values of text attributes. A story stores, per character, one
// set of character attributes and one set of paragraph attributes; a style
// holds a set too. A set maps an attribute class (kTextAttrFontUIDBoss,
// kTextAttrFontStyleBoss, kTextAttrPointSizeBoss, kTextAttrColorBoss,
// kTextAttrAlignmentBoss, kTextAttrParaOptionBoss, and the two applied-style
// keys) to one value.
#include <vector>
#include "base/PMString.h"
#include "base/PMReal.h"
#include "base/UID.h"

class IPMStream;

namespace host {
namespace text {

struct AttrValue {
    ClassID fClass = kInvalidClass;
    UID fUID = kInvalidUID;  // font family, colour, applied style
    PMReal fReal = 0.0;      // point size
    int16 fInt = 0;          // alignment, option, font-style flag
    PMString fString;        // font style name

    static AttrValue OfUID(ClassID cls, UID uid);
    static AttrValue OfReal(ClassID cls, PMReal value);
    static AttrValue OfInt(ClassID cls, int16 value);
    static AttrValue OfString(ClassID cls, const PMString& value, int16 flag = 1);

    bool operator==(const AttrValue& o) const;
    bool operator!=(const AttrValue& o) const { return !(*this == o); }
    void ReadWrite(IPMStream* s);
};

// Paragraph alignment values.
enum { kAlignLeft = 0, kAlignCenter = 1, kAlignRight = 2 };

class AttrSet {
public:
    const AttrValue* Find(ClassID cls) const;
    void Set(const AttrValue& v);
    void Remove(ClassID cls);
    // Every value of `o` replaces or joins this set's.
    void Merge(const AttrSet& o);
    bool IsEmpty() const { return fValues.empty(); }
    const std::vector<AttrValue>& Values() const { return fValues; }
    bool operator==(const AttrSet& o) const { return fValues == o.fValues; }
    // Reading refuses more entries than the bytes left can hold.
    void ReadWrite(IPMStream* s);

private:
    std::vector<AttrValue> fValues;  // sorted by class
};

// Classes that belong to paragraphs; everything else is a character attribute.
bool IsParagraphAttr(ClassID cls);

}  // namespace text
}  // namespace host
