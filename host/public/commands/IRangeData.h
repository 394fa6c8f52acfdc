#pragma once
// A text range (command data IID_IRANGEDATA): start, end and a lean (0 forward).
// Host implementations: kRangeDataImpl (plain), kPersistRangeDataImpl.
#include "object/IPMUnknown.h"
#include "ids/HostInterfaceIDs.h"

class IRangeData : public IPMUnknown {
public:
    enum { kDefaultIID = IID_IRANGEDATA };
    enum Lean { kLeanForward = 0, kLeanBack = 1 };
    virtual void Set(int32 start, int32 end, int32 lean = kLeanForward) = 0;
    virtual int32 Start() const = 0;
    virtual int32 End() const = 0;
    virtual int32 GetLean() const = 0;
    int32 Length() const { return End() - Start(); }

protected:
    ~IRangeData() = default;
};
