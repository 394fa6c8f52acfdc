#pragma once
// Recomposes a story's frames.
#include "object/IPMUnknown.h"
#include "ids/HostInterfaceIDs.h"

class IFrameListComposer : public IPMUnknown {
public:
    enum { kDefaultIID = IID_IFRAMELISTCOMPOSER };
    // Composes through the frame of that index; -1 composes every frame.
    virtual void RecomposeThruNthFrame(int32 index) = 0;

protected:
    ~IFrameListComposer() = default;
};
