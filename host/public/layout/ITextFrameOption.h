#pragma once
// The 16-bit text-frame option of a frame (persistent) and of the
// text-frame option command (its data).
#include "object/IPMUnknown.h"
#include "ids/HostInterfaceIDs.h"

class ITextFrameOption : public IPMUnknown {
public:
    enum { kDefaultIID = IID_ITEXTFRAMEOPTION };
    virtual int16 Get() const = 0;
    virtual void Set(int16 v) = 0;

protected:
    ~ITextFrameOption() = default;
};
