#pragma once
// The signal being sent to a responder; it also carries the signal's data
// interfaces (the document signal data IID_IDOCUMENTSIGNALDATA for document signals).
#include "object/IPMUnknown.h"
#include "ids/HostInterfaceIDs.h"

class ISignalMgr : public IPMUnknown {
public:
    enum { kDefaultIID = IID_ISIGNALMGR };
    virtual ServiceID GetServiceID() const = 0;

protected:
    ~ISignalMgr() = default;
};
