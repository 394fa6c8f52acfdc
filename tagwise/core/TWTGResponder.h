#pragma once
// The plug-in's subscription to the host's document signals: the service
// provider names the signals (after new, after open, before close) and the
// responder attaches the document observer to every new or opened document
// (switched off while labelling is off for it) and detaches it before close.
#include "base/K2Vector.h"
#include "responders/CResponder.h"
#include "responders/CServiceProvider.h"

class TWTGServiceProvider : public CServiceProvider {
public:
    explicit TWTGServiceProvider(IPMUnknown* boss);
    ~TWTGServiceProvider() override;

    void GetName(PMString* name) override;
    ServiceID GetServiceID() override;
    bool16 IsDefaultServiceProvider() override { return kFalse; }
    int32 GetInstantiationPolicy() override { return 0; }
    bool16 HasMultipleIDs() const override { return kTrue; }
    // Appends the signals to the caller's list, keeping what it held.
    void GetServiceIDs(K2Vector<ServiceID>& serviceIDs) override;

private:
    K2Vector<ServiceID> fSupportedServiceIDs;
};

class TWTGDocResponder : public CResponder {
public:
    explicit TWTGDocResponder(IPMUnknown* boss) : CResponder(boss) {}
    void Respond(ISignalMgr* signalMgr) override;
};
