#pragma once
// A page item's own box (its inner bounds, without stroke).
#include "base/PMMatrix.h"
#include "base/PMRect.h"
#include "object/IPMUnknown.h"
#include "ids/HostInterfaceIDs.h"

class IGeometry : public IPMUnknown {
public:
    enum { kDefaultIID = IID_IGEOMETRY };
    // Inner bounds.
    virtual PMRect GetStrokeBoundingBox() const = 0;
    // The inner bounds under a matrix (the box around its transformed corners).
    virtual PMRect GetStrokeBoundingBox(const PMMatrix& m) const = 0;
    virtual PMRect GetPathBoundingBox() const = 0;
    virtual PMRect GetPathBoundingBox(const PMMatrix& m) const = 0;
    virtual void SetPathBoundingBox(const PMRect& r) = 0;

protected:
    ~IGeometry() = default;
};
