#pragma once
// A check box's state (0x62B). With notify 1 a change to selected sends
// kTrueStateMessage (0x768) and one to unselected kFalseStateMessage (0x767)
// on protocol 0x62B to the widget's subject before the setter returns; it is
// sent also when the state does not change. A mixed state never notifies.
// Notify 0 sends nothing.
#include "ids/HostInterfaceIDs.h"
#include "object/IPMUnknown.h"

class ITriStateControlData : public IPMUnknown {
public:
    enum { kDefaultIID = IID_ITRISTATECONTROLDATA };
    enum TriState { kUnselected = 0, kUnknown = 1, kSelected = 2 };
    virtual void Select(bool16 invalidate = kTrue, bool16 notify = kTrue) = 0;
    virtual void Deselect(bool16 invalidate = kTrue, bool16 notify = kTrue) = 0;
    virtual void SetUnknown(bool16 invalidate = kTrue, bool16 notify = kTrue) = 0;
    // A state outside 0 to 2 is taken as unselected.
    virtual void SetState(int16 state, bool16 invalidate = kTrue, bool16 notify = kTrue) = 0;
    virtual int16 GetState() const = 0;
    virtual bool16 IsSelected() const = 0;
    virtual bool16 IsDeselected() const = 0;
    virtual bool16 IsUnknown() const = 0;

protected:
    ~ITriStateControlData() = default;
};
