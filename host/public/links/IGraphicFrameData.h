#pragma once
// On every frame: whether it holds a placed graphic.
#include "base/UID.h"
#include "object/IPMUnknown.h"
#include "ids/HostInterfaceIDs.h"

class IGraphicFrameData : public IPMUnknown {
public:
    enum { kDefaultIID = IID_IGRAPHICFRAMEDATA };
    virtual bool16 IsGraphicFrame() const = 0;
    // The graphic child, kInvalidUID when none.
    virtual UID GetGraphicContentUID() const = 0;

protected:
    ~IGraphicFrameData() = default;
};
