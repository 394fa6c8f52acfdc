#pragma once
// A boolean on an object (command data IID_IBOOLDATA). Host implementations:
// kBoolDataImpl (plain), kPersistBoolDataImpl (persistent).
#include "object/IPMUnknown.h"
#include "ids/HostInterfaceIDs.h"

class IBoolData : public IPMUnknown {
public:
    enum { kDefaultIID = IID_IBOOLDATA };
    virtual void Set(bool16 value) = 0;
    virtual bool16 GetBool() const = 0;
    bool16 Get() const { return GetBool(); }

protected:
    ~IBoolData() = default;
};
