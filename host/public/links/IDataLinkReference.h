#pragma once
// On a placed graphic: the UID of its link (kInvalidUID once embedded).
#include "base/UID.h"
#include "object/IPMUnknown.h"
#include "ids/HostInterfaceIDs.h"

class IDataLinkReference : public IPMUnknown {
public:
    enum { kDefaultIID = IID_IDATALINKREFERENCE };
    virtual UID GetUID() const = 0;
    virtual void SetUID(UID link) = 0;

protected:
    ~IDataLinkReference() = default;
};
