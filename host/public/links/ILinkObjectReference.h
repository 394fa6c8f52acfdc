#pragma once
// On a link: the page item that carries it.
#include "base/UID.h"
#include "object/IPMUnknown.h"
#include "ids/HostInterfaceIDs.h"

class ILinkObjectReference : public IPMUnknown {
public:
    enum { kDefaultIID = IID_ILINKOBJECTREFERENCE };
    virtual UID GetUID() const = 0;
    virtual void SetUID(UID item) = 0;

protected:
    ~ILinkObjectReference() = default;
};
