#pragma once
// A page item's position lock (state only).
#include "object/IPMUnknown.h"
#include "ids/HostInterfaceIDs.h"

class ILockPosition : public IPMUnknown {
public:
    enum { kDefaultIID = IID_ILOCKPOSITION };
    virtual bool16 IsLocked() const = 0;
    virtual void SetLocked(bool16 locked) = 0;

protected:
    ~ILockPosition() = default;
};
