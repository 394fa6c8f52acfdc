#pragma once
// The host session. Further session services (fonts, units, plug-in list,
// implementation registry) are interfaces on the same object.
#include "object/IPMUnknown.h"
#include "ids/HostInterfaceIDs.h"

class IWorkspace;

class ISession : public IPMUnknown {
public:
    enum { kDefaultIID = IID_ISESSION };
    // Referenced; nil while the session has no workspace.
    virtual IWorkspace* QueryWorkspace() const = 0;

protected:
    ~ISession() = default;
};

extern ISession* gSession;
