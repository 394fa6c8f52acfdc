#pragma once
// The master page applied to a page: a master spread and a page index in it.
#include "base/UID.h"
#include "object/IPMUnknown.h"
#include "ids/HostInterfaceIDs.h"

class IMasterPage : public IPMUnknown {
public:
    enum { kDefaultIID = IID_IMASTERPAGE };
    // kInvalidUID when no master is applied.
    virtual UID GetMasterSpreadUID() const = 0;
    virtual int32 GetMasterSpreadPageIndex() const = 0;
    virtual void SetMasterPage(UID masterSpread, int32 pageIndex) = 0;

protected:
    ~IMasterPage() = default;
};
