#pragma once
// One face of a font family.
#include "base/PMString.h"
#include "object/IPMUnknown.h"
#include "ids/HostInterfaceIDs.h"

class IPMFont : public IPMUnknown {
public:
    enum { kDefaultIID = IID_IPMFONT };
    // The face's name, which is the font's style name ("Regular", "Bold"),
    // not translatable.
    virtual PMString GetFaceName() const = 0;
    // The name of the family the face belongs to.
    virtual PMString GetFamilyName() const = 0;

protected:
    ~IPMFont() = default;
};
