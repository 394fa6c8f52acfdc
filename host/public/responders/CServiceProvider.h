/*
 * Answers each provider query with a default, built around one service ID that a derived class
 * supplies by overriding GetServiceID.
 */
#pragma once
// Base of a service provider implementation with one service and the usual defaults.
#include "responders/IK2ServiceProvider.h"
#include "object/CPMUnknown.h"

class CServiceProvider : public CPMUnknown<IK2ServiceProvider> {
public:
    explicit CServiceProvider(IPMUnknown* boss) : CPMUnknown<IK2ServiceProvider>(boss) {}
    void GetName(PMString* name) override {
        if (name) name->Clear();
    }
    ServiceID GetServiceID() override { return 0; }
    bool16 IsDefaultServiceProvider() override { return kFalse; }
    int32 GetInstantiationPolicy() override { return 0; }
    bool16 HasMultipleIDs() const override { return kFalse; }
    // Appends without clearing the caller's vector; the virtual call picks up the derived class's
    // ID.
    void GetServiceIDs(K2Vector<ServiceID>& serviceIDs) override { serviceIDs.push_back(GetServiceID()); }
};
