#pragma once
// A colour object: a name ("" for the unnamed ones) and CMYK components as given (not clamped).
#include "base/PMReal.h"
#include "base/PMString.h"
#include "object/IPMUnknown.h"
#include "ids/HostInterfaceIDs.h"

class IColorData : public IPMUnknown {
public:
    enum { kDefaultIID = IID_ICOLORDATA };
    virtual const PMString& GetName() const = 0;
    virtual void GetCMYK(PMReal* c, PMReal* m, PMReal* y, PMReal* k) const = 0;
    virtual bool16 IsNoneSwatch() const = 0;
    virtual void Set(const PMString& name, PMReal c, PMReal m, PMReal y, PMReal k, bool16 none = kFalse) = 0;

protected:
    ~IColorData() = default;
};
