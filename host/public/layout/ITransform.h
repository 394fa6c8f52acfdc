#pragma once
// A page item's inner-to-parent matrix (a spread's: inner-to-pasteboard).
#include "base/PMMatrix.h"
#include "object/IPMUnknown.h"
#include "ids/HostInterfaceIDs.h"

class ITransform : public IPMUnknown {
public:
    enum { kDefaultIID = IID_ITRANSFORM };
    // Fills `m` with the inner-to-parent matrix; `parentMatrix`, when given,
    // receives the parent's inner-to-pasteboard matrix.
    virtual void GetInnerToParentMatrix(PMMatrix& m, PMMatrix* parentMatrix = nullptr) const = 0;
    virtual PMMatrix GetInnerToParentMatrix() const = 0;
    virtual void SetInnerToParentMatrix(const PMMatrix& m) = 0;
    virtual PMReal GetItemScaleX() const = 0;
    virtual PMReal GetItemScaleY() const = 0;

protected:
    ~ITransform() = default;
};
