#pragma once
// The selection suite on the layout selection: works on the labelled items
// of the selected page items (see GetLabelInfoItems).
#include "ITWTGSuite.h"
#include "object/CPMUnknown.h"

class TWTGSuiteLayoutCSB : public CPMUnknown<ITWTGSuite> {
public:
    explicit TWTGSuiteLayoutCSB(IPMUnknown* boss) : CPMUnknown<ITWTGSuite>(boss) {}
    ~TWTGSuiteLayoutCSB() override = default;

    bool16 IsLabelInfoItem() override;
    bool16 IsLabelLocked() override;
    bool16 IsLabelShown() override;
    ErrorCode UnlockLabel(int16 lock) override;
    ErrorCode ResetLabel() override;
    // Hiding forgets a label (its UIDs, its pair in the label map) only when
    // its frame was deleted; a frame that could not be deleted keeps its
    // label as it was, and the operation then answers 1.
    ErrorCode ShowLabel(int16 show) override;
    ErrorCode getSelectedUIDs(UIDList& items) override;

    // The labelled items of the selected page items, each once, in the order
    // first met: a label frame gives the frame it labels (from the label
    // map), a placed image its frame when that carries label facts, any other
    // item itself when it carries them. Empty, without a database, for an
    // empty selection.
    UIDList GetLabelInfoItems();
};
