#pragma once
// Recomposes a story through one of its frames (from its composition data).
#include "object/IPMUnknown.h"
#include "ids/HostInterfaceIDs.h"

class ITextRecomposer : public IPMUnknown {
public:
    enum { kDefaultIID = IID_ITEXTRECOMPOSER };
    virtual void RecomposeThruFrameIndex(int32 index) = 0;

protected:
    ~ITextRecomposer() = default;
};
