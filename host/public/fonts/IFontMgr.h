#pragma once
// The font manager on the session: the installed font families. Every query
// makes a new counted object (asking for the same font twice gives two
// references). A family that is listed but unavailable (broken, not
// activated) has an ID in its group, but no family object can be had for it,
// by ID, index or name; it does not count as available.
#include "base/PMString.h"
#include "object/IPMUnknown.h"
#include "ids/HostInterfaceIDs.h"
#include "fonts/IFontGroup.h"

class IFontFamily;
class IPMFont;

class IFontMgr : public IPMUnknown {
public:
    enum { kDefaultIID = IID_IFONTMGR };
    // Non-zero when the family (and, when given, the face) is installed.
    virtual int32 IsFontAvailable(const PMString& familyName, const PMString* faceName = nullptr, uint32 flags = 0,
                                  int32 script = 0, int32 reserved = 0) const = 0;
    // Non-zero when a family of that name is installed.
    virtual int32 ValidateFontFamily(const PMString& familyName, uint32 flags = 0) const = 0;
    virtual int32 GetNumFamilies() const = 0;
    // Referenced family at the index or of the name (exact match), nil when none.
    virtual IFontFamily* QueryFontFamily(int32 index) const = 0;
    virtual IFontFamily* QueryFontFamily(const PMString& familyName) const = 0;
    // The group of every listed family of that name (exact match), or nil
    // when no family has it.
    virtual IFontGroup* QueryFontGroup(const PMString& familyName) const = 0;
    // The family of a group's ID; nil for an unknown ID or an unavailable family.
    virtual IFontFamily* QueryFontFamilyByID(FontFamilyID id) const = 0;
    // The face at the index of the family (as IFontFamily::QueryFace); nil
    // for a nil family, an index out of range or a face that cannot be loaded.
    virtual IPMFont* QueryFont(const IFontFamily* family, int32 faceIndex, int32 options = 0, int32 script = 0,
                               int32 reserved = 0) const = 0;

protected:
    ~IFontMgr() = default;
};
