#pragma once
// The graphics placed in frames (each frame's image children).
#include "object/IPMUnknown.h"
#include "object/UIDList.h"
#include "ids/HostInterfaceIDs.h"

class IFrameGraphicsUtils : public IPMUnknown {
public:
    enum { kDefaultIID = IID_IFRAMEGRAPHICSUTILS };
    virtual UIDList GetGraphicsInFrames(const UIDList& frames) const = 0;

protected:
    ~IFrameGraphicsUtils() = default;
};
