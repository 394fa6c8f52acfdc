#pragma once
// A list of points carried by a command (the move command's target).
#include "base/K2Vector.h"
#include "base/PMPoint.h"
#include "object/IPMUnknown.h"
#include "ids/HostInterfaceIDs.h"

class IPointListData : public IPMUnknown {
public:
    enum { kDefaultIID = IID_IPOINTLISTDATA };
    virtual void Set(const K2Vector<PMPoint>& points) = 0;
    virtual void Set(const PMPoint& point) = 0;
    virtual const K2Vector<PMPoint>& GetPointList() const = 0;

protected:
    ~IPointListData() = default;
};
