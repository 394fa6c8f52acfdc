#pragma once
// The selection suite: per-label state and operations on the labelled items
// of the current selection. On the abstract selection it forwards to the
// concrete suites (TWTGSuiteASB); on the layout selection it does the work
// (TWTGSuiteLayoutCSB). Results are 0 for success, 1 for a failure.
#include "object/IPMUnknown.h"
#include "object/UIDList.h"
#include "TWTGID.h"

class ITWTGSuite : public IPMUnknown {
public:
    enum { kDefaultIID = IID_ITWTGSUITE };

    // The selection maps to at least one labelled item.
    virtual bool16 IsLabelInfoItem() = 0;
    // At least one label frame of the selection is position-locked.
    virtual bool16 IsLabelLocked() = 0;
    // At least one labelled item of the selection has its label shown.
    virtual bool16 IsLabelShown() = 0;
    // 0 unlocks the labels, any other value locks them.
    virtual ErrorCode UnlockLabel(int16 lock) = 0;
    // Back to the automatic state: not unlocked, no own place, shown, rebuilt by the next run.
    virtual ErrorCode ResetLabel() = 0;
    // 1 shows the labels (the next run makes them), 0 hides them (deletes their frames).
    virtual ErrorCode ShowLabel(int16 show) = 0;
    // The list becomes the labelled items of the selection.
    virtual ErrorCode getSelectedUIDs(UIDList& items) = 0;

protected:
    virtual ~ITWTGSuite() = default;
};
