/*
 * Wraps a single colour UID or weight in a GraphicAttribute, returned by value and fit for
 * IGraphicAttrList::ApplyAttribute.
 */
#pragma once
// Makes graphic attributes for the apply-graphic-attributes command.
#include "graphics/GraphicAttribute.h"
#include "object/IPMUnknown.h"
#include "ids/HostInterfaceIDs.h"

class IGraphicAttrUtils : public IPMUnknown {
public:
    enum { kDefaultIID = IID_IGRAPHICATTRUTILS };
    virtual GraphicAttribute CreateStrokeRenderingAttribute(UID color) const = 0;
    virtual GraphicAttribute CreateStrokeWeightAttribute(PMReal weight) const = 0;
    // Stroke and fill colours share the one fColor field, so fKind tells them apart.
    virtual GraphicAttribute CreateFillRenderingAttribute(UID color) const = 0;

protected:
    ~IGraphicAttrUtils() = default;
};
