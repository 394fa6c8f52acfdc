#pragma once
// The document's links in the order they were made.
#include "base/UID.h"
#include "object/IPMUnknown.h"
#include "ids/HostInterfaceIDs.h"

class ILinksManager : public IPMUnknown {
public:
    enum { kDefaultIID = IID_ILINKSMANAGER };
    virtual int32 GetLinkCount() const = 0;
    virtual UID GetNthLinkUID(int32 i) const = 0;
    virtual void AddLink(UID link) = 0;
    virtual void RemoveLink(UID link) = 0;

protected:
    ~ILinksManager() = default;
};
