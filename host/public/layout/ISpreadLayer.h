#pragma once
// A document layer's part on one spread; the page items on it are its children.
#include "base/UID.h"
#include "object/IPMUnknown.h"
#include "ids/HostInterfaceIDs.h"

class ISpreadLayer : public IPMUnknown {
public:
    enum { kDefaultIID = IID_ISPREADLAYER };
    virtual UID GetDocLayerUID() const = 0;
    virtual void SetDocLayerUID(UID layer) = 0;
    // Shown exactly when its document layer is.
    virtual bool16 IsVisible() const = 0;
    virtual bool16 IsLocked() const = 0;

protected:
    ~ISpreadLayer() = default;
};
