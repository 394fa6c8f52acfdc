/*
 * Supplies defaults for the service query and the failure call, leaving Respond for the derived
 * class to implement.
 */
#pragma once
// Base of a responder implementation.
#include "responders/IResponder.h"
#include "object/CPMUnknown.h"

class CResponder : public CPMUnknown<IResponder> {
public:
    explicit CResponder(IPMUnknown* boss) : CPMUnknown<IResponder>(boss) {}
    ServiceID GetResponderService() const override { return 0; }
    void SignalFailed(ISignalMgr*) override {}
};
