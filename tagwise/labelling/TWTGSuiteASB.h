#pragma once
// The selection suite on the abstract selection: every operation goes to the
// concrete suites of the current selection, from the last to the first,
// until one answers non-zero.
#include "ITWTGSuite.h"
#include "object/CPMUnknown.h"

class TWTGSuiteASB : public CPMUnknown<ITWTGSuite> {
public:
    explicit TWTGSuiteASB(IPMUnknown* boss) : CPMUnknown<ITWTGSuite>(boss) {}
    ~TWTGSuiteASB() override = default;

    bool16 IsLabelInfoItem() override;
    bool16 IsLabelLocked() override;
    bool16 IsLabelShown() override;
    ErrorCode UnlockLabel(int16 lock) override;
    ErrorCode ResetLabel() override;
    ErrorCode ShowLabel(int16 show) override;
    ErrorCode getSelectedUIDs(UIDList& items) override;
};
