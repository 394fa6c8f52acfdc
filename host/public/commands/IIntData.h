#pragma once
// An integer on an object (command data IID_IINTDATA). Host implementations:
// kIntDataImpl (plain), kPersistIntDataImpl (persistent; Set marks it dirty when it changes).
#include "object/IPMUnknown.h"
#include "ids/HostInterfaceIDs.h"

class IIntData : public IPMUnknown {
public:
    enum { kDefaultIID = IID_IINTDATA };
    virtual void Set(int32 value) = 0;
    virtual int32 GetInt32() const = 0;
    int32 Get() const { return GetInt32(); }

protected:
    ~IIntData() = default;
};
