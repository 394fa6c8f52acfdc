#pragma once
// The chosen entry of a drop-down (0x636). Select with notify 1 sends
// kPopupChangeStateMessage (0x775) on protocol 0x637 (the string list's), not
// on 0x636. An index outside the list (negative included) selects nothing.
#include "ids/HostInterfaceIDs.h"
#include "object/IPMUnknown.h"

class IDropDownListController : public IPMUnknown {
public:
    enum { kDefaultIID = IID_IDROPDOWNLISTCONTROLLER };
    virtual void Select(int32 index, bool16 invalidate = kTrue, bool16 notify = kTrue) = 0;
    // Negative when nothing is chosen.
    virtual int32 GetSelected() const = 0;

protected:
    ~IDropDownListController() = default;
};
