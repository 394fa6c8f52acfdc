#pragma once
// The frames that show a story. Composition interfaces (IID_ITEXTCOMPOSEDATA, IID_IFRAMELISTCOMPOSER) live
// on the same object.
#include "base/UID.h"
#include "object/IPMUnknown.h"
#include "ids/HostInterfaceIDs.h"

class IFrameList : public IPMUnknown {
public:
    enum { kDefaultIID = IID_IFRAMELIST };
    virtual int32 GetFrameCount() const = 0;
    virtual UID GetNthFrameUID(int32 index) const = 0;
    // The story the frames show.
    virtual UID GetTextModelUID() const = 0;

protected:
    ~IFrameList() = default;
};
