#pragma once
// A font family of the font manager and its faces, in the manager's order.
#include "base/PMString.h"
#include "object/IPMUnknown.h"
#include "ids/HostInterfaceIDs.h"
#include "fonts/IFontGroup.h"

class IPMFont;

class IFontFamily : public IPMUnknown {
public:
    enum { kDefaultIID = IID_IFONTFAMILY };
    virtual PMString GetFamilyName() const = 0;
    virtual int32 GetNumFaces() const = 0;
    // Referenced face at the index, nil when there is none or it cannot be
    // loaded. The options, script and reserved values are accepted as given.
    virtual IPMFont* QueryFace(int32 index, int32 options = 0, int32 script = 0, int32 reserved = 0) const = 0;
    // The family's ID in the font manager (IFontMgr::QueryFontFamilyByID).
    virtual FontFamilyID GetFamilyID() const = 0;

protected:
    ~IFontFamily() = default;
};
