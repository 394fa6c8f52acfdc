/*
 * Forwards each suite call to the concrete suites through Process, which stops at the first
 * non-zero answer. For the three questions non-zero means yes, so one suite saying yes is enough.
 * For the operations success is zero, so the walk continues past suites that succeed and ends at
 * the first failure.
 */
#include "TWTGSuiteASB.h"

#include "object/Factory.h"
#include "selection/SelectionSuiteTemplates.h"

CREATE_PMINTERFACE(TWTGSuiteASB, kTWTGSuiteASBImpl);

bool16 TWTGSuiteASB::IsLabelInfoItem() {
    return Process(make_functor(&ITWTGSuite::IsLabelInfoItem), this, IID_ITWTGSUITE) != 0 ? kTrue : kFalse;
}

bool16 TWTGSuiteASB::IsLabelLocked() {
    return Process(make_functor(&ITWTGSuite::IsLabelLocked), this, IID_ITWTGSUITE) != 0 ? kTrue : kFalse;
}

bool16 TWTGSuiteASB::IsLabelShown() {
    return Process(make_functor(&ITWTGSuite::IsLabelShown), this, IID_ITWTGSUITE) != 0 ? kTrue : kFalse;
}

ErrorCode TWTGSuiteASB::UnlockLabel(int16 lock) {
    return Process(make_functor(&ITWTGSuite::UnlockLabel, lock), this, IID_ITWTGSUITE);
}

ErrorCode TWTGSuiteASB::ResetLabel() { return Process(make_functor(&ITWTGSuite::ResetLabel), this, IID_ITWTGSUITE); }

ErrorCode TWTGSuiteASB::ShowLabel(int16 show) {
    return Process(make_functor(&ITWTGSuite::ShowLabel, show), this, IID_ITWTGSUITE);
}

ErrorCode TWTGSuiteASB::getSelectedUIDs(UIDList& items) {
    return Process(make_functor(&ITWTGSuite::getSelectedUIDs, items), this, IID_ITWTGSUITE);
}
