#pragma once
// The tip of a widget (0x650): asked when the pointer rests on the widget.
// Widgets whose layout names a tip answer it; a plug-in may put its own on a
// widget class instead (base CPMUnknown<ITip>).
#include "base/PMPoint.h"
#include "base/PMString.h"
#include "ids/HostInterfaceIDs.h"
#include "object/IPMUnknown.h"

class ITip : public IPMUnknown {
public:
    enum { kDefaultIID = IID_ITIP };
    // Where the host may put the tip window; a tip may leave it as it is.
    struct TipWindowPlacementAdvice {
        int32 fPlacement = 0;
    };
    // A translatable text is shown translated.
    virtual PMString GetTipText(const PMPoint& mouseLocation, TipWindowPlacementAdvice* advice) = 0;

protected:
    ~ITip() = default;
};
