#pragma once
// Value of a real attribute: the point size (class kTextAttrPointSizeBoss).
#include "base/PMReal.h"
#include "object/IPMUnknown.h"
#include "ids/HostInterfaceIDs.h"

class ITextAttrRealNumber : public IPMUnknown {
public:
    enum { kDefaultIID = IID_ITEXTATTRREALNUMBER };
    virtual PMReal Get() const = 0;
    virtual void Set(const PMReal& value) = 0;

protected:
    ~ITextAttrRealNumber() = default;
};
