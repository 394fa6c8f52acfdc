#pragma once
// The font group of a family name: every installed family of that name (one
// per font technology, say), in the font manager's order, by family ID.
#include "base/K2Vector.h"
#include "base/PMString.h"
#include "object/IPMUnknown.h"
#include "ids/HostInterfaceIDs.h"

// A font family's ID in the font manager; 0 names none.
typedef int32 FontFamilyID;
constexpr FontFamilyID kInvalidFontFamilyID = 0;

class IFontGroup : public IPMUnknown {
public:
    enum { kDefaultIID = IID_IFONTGROUP };
    virtual PMString GetGroupName() const = 0;
    virtual int32 GetNumFamilies() const = 0;
    // kInvalidFontFamilyID outside 0 .. GetNumFamilies() - 1.
    virtual FontFamilyID GetFontFamilyID(int32 index) const = 0;
    virtual K2Vector<FontFamilyID> GetFontFamilyIDs() const = 0;

protected:
    ~IFontGroup() = default;
};
