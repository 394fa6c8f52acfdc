#pragma once
// A page item's stroke and fill (colours by UID; kInvalidUID: none set).
#include "base/PMReal.h"
#include "base/UID.h"
#include "object/IPMUnknown.h"
#include "ids/HostInterfaceIDs.h"

struct GraphicAttribute;

class IGraphicAttributes : public IPMUnknown {
public:
    enum { kDefaultIID = IID_IGRAPHICATTRIBUTES };
    virtual UID GetStrokeColor() const = 0;
    virtual PMReal GetStrokeWeight() const = 0;
    virtual UID GetFillColor() const = 0;
    virtual void Apply(const GraphicAttribute& attr) = 0;

protected:
    ~IGraphicAttributes() = default;
};
