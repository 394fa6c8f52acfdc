#pragma once
// A responder: called for each signal its service provider registered for.
#include "object/IPMUnknown.h"
#include "ids/HostInterfaceIDs.h"

class ISignalMgr;

class IResponder : public IPMUnknown {
public:
    enum { kDefaultIID = IID_IRESPONDER };
    virtual ServiceID GetResponderService() const = 0;
    virtual void Respond(ISignalMgr* signalMgr) = 0;
    virtual void SignalFailed(ISignalMgr* signalMgr) = 0;

protected:
    ~IResponder() = default;
};
