#pragma once
// Link state queries: whether the link needs an update, and whether the
// update may be done now.

#include "object/IPMUnknown.h"
#include "ids/HostInterfaceIDs.h"

class ILinkState : public IPMUnknown {
public:
    enum { kDefaultIID = IID_ILINKSTATE };
    // 1 when the file is out of date or missing, else 0.
    virtual int32 GetLinkNeedsUpdate() const = 0;
    // Non-zero when the link's file is missing (`interactive` kept for callers).
    virtual int32 IsUpdateBlocked(int16 interactive) const = 0;

protected:
    ~ILinkState() = default;
};
