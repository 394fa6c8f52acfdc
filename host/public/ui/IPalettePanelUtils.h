#pragma once
// Palette panel utilities: find a palette panel by its widget ID while the
// panel exists (shown and not closed).
#include "ids/HostInterfaceIDs.h"
#include "object/IPMUnknown.h"

class IPalettePanelUtils : public IPMUnknown {
public:
    enum { kDefaultIID = IID_IPALETTEPANELUTILS };
    // Referenced panel object, nil when no panel with that ID exists.
    virtual IPMUnknown* QueryPanelByWidgetID(WidgetID widgetID) const = 0;

protected:
    ~IPalettePanelUtils() = default;
};
