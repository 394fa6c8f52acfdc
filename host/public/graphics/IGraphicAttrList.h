/*
 * Gathers GraphicAttribute values one at a time, to be read back together as one vector.
 */
#pragma once
// The attribute list of the apply-graphic-attributes command.
#include "base/K2Vector.h"
#include "graphics/GraphicAttribute.h"
#include "object/IPMUnknown.h"
#include "ids/HostInterfaceIDs.h"

class IGraphicAttrList : public IPMUnknown {
public:
    enum { kDefaultIID = IID_IGRAPHICATTRLIST };
    virtual void ApplyAttribute(const GraphicAttribute& attr) = 0;
    // Returned by reference, so copy the vector to keep its values past a Clear.
    virtual const K2Vector<GraphicAttribute>& GetAttributes() const = 0;
    virtual void Clear() = 0;

protected:
    ~IGraphicAttrList() = default;
};
