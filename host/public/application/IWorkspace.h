#pragma once
// Marker of a workspace: the session's, or a document's (class kDocWorkSpaceBoss).
#include "object/IPMUnknown.h"
#include "ids/HostInterfaceIDs.h"

class IWorkspace : public IPMUnknown {
public:
    enum { kDefaultIID = IID_IWORKSPACE };
    virtual bool16 IsSessionWorkspace() const = 0;

protected:
    ~IWorkspace() = default;
};
