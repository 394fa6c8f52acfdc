#pragma once
// The font families a document uses (on its workspace). Each family is an
// object of the document; font attributes name it by UID.
#include "base/PMString.h"
#include "base/UID.h"
#include "object/IPMUnknown.h"
#include "ids/HostInterfaceIDs.h"

class IPMFont;

class IDocFontList : public IPMUnknown {
public:
    enum { kDefaultIID = IID_IDOCFONTLIST };
    // The family object of a font; with addIfMissing the family joins the
    // document when it is new. kInvalidUID for nil or, without the flag, an unknown family.
    virtual UID GetFontUID(const IPMFont* font, bool16 addIfMissing) = 0;
    virtual UID GetFontFamilyUID(const PMString& familyName, bool16 addIfMissing) = 0;
    virtual int32 GetFamilyCount() const = 0;
    virtual UID GetNthFamilyUID(int32 index) const = 0;

protected:
    ~IDocFontList() = default;
};
