#pragma once
// Text wrap of a page item (persistent on the item) and of the text-wrap
// command (its data: the mode to set).
#include "object/IPMUnknown.h"
#include "ids/HostInterfaceIDs.h"

class IStandOff : public IPMUnknown {
public:
    enum { kDefaultIID = IID_ISTANDOFF };
    enum mode { kNone = 0, kBoundingBox = 1, kAutoContour = 2, kManualContour = 3, kBand = 4, kNextFrame = 5 };
    virtual mode GetMode() const = 0;
    virtual void SetMode(mode m) = 0;

protected:
    ~IStandOff() = default;
};
