/*
 * Lets a boss report its services, as one ID or a list, through calls that derived classes
 * implement.
 */
#pragma once
// A service provider: the services (here responder signals) a boss offers.
#include "base/K2Vector.h"
#include "base/PMString.h"
#include "object/IPMUnknown.h"
#include "ids/HostInterfaceIDs.h"

class IK2ServiceProvider : public IPMUnknown {
public:
    enum { kDefaultIID = IID_IK2SERVICEPROVIDER };
    virtual void GetName(PMString* name) = 0;
    virtual ServiceID GetServiceID() = 0;
    virtual bool16 IsDefaultServiceProvider() = 0;
    virtual int32 GetInstantiationPolicy() = 0;
    virtual bool16 HasMultipleIDs() const = 0;
    // CServiceProvider appends here, so entries already in the vector stay in front.
    virtual void GetServiceIDs(K2Vector<ServiceID>& serviceIDs) = 0;

protected:
    ~IK2ServiceProvider() = default;
};
