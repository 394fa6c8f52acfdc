#pragma once
// The selected row of a list box (0x630). The rows are the children of the
// list box's row container (widget kListBoxRowContainerWidgetID). Select with
// notify 1 sends kListSelectionChangedMessage on protocol 0x604.
#include "ids/HostInterfaceIDs.h"
#include "object/IPMUnknown.h"

class IListBoxController : public IPMUnknown {
public:
    enum { kDefaultIID = IID_ILISTBOXCONTROLLER };
    // -1 when no row is selected.
    virtual int32 GetSelected() const = 0;
    // A row outside the list selects none.
    virtual void Select(int32 row, bool16 invalidate = kTrue, bool16 notify = kTrue) = 0;
    virtual void DeselectAll(bool16 invalidate = kTrue, bool16 notify = kTrue) = 0;

protected:
    ~IListBoxController() = default;
};
