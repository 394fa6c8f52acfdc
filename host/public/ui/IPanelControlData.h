#pragma once
// The children of a panel, dialog panel, group, list box or list row (0x607).
// Widgets are returned without a reference: the panel holds them.
#include "ids/HostInterfaceIDs.h"
#include "object/IPMUnknown.h"

class IControlView;

// The FindWidget depth that searches every level below a panel.
constexpr int32 kWholeTree = 9999;

class IPanelControlData : public IPMUnknown {
public:
    enum { kDefaultIID = IID_IPANELCONTROLDATA };
    // The first widget with the ID, depth first in child order, searching
    // `depth` levels below this panel (1: its children only); nil when none.
    virtual IControlView* FindWidget(const WidgetID& id, int32 depth = kWholeTree) const = 0;
    virtual int32 Length() const = 0;
    // Nil for an index outside 0 to Length() - 1.
    virtual IControlView* GetWidget(int32 index) const = 0;
    // Takes a reference to the widget; -2 (or any index past the end) appends.
    virtual void AddWidget(IControlView* widget, int32 at = -2) = 0;
    virtual void RemoveWidget(int32 index) = 0;
    virtual void ReleaseAll() = 0;

protected:
    ~IPanelControlData() = default;
};
