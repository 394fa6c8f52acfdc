#pragma once
// The document's master spreads in order.
#include "base/PMString.h"
#include "base/UID.h"
#include "object/IPMUnknown.h"
#include "ids/HostInterfaceIDs.h"

class IMasterSpreadList : public IPMUnknown {
public:
    enum { kDefaultIID = IID_IMASTERSPREADLIST };
    virtual int32 GetMasterSpreadCount() const = 0;
    virtual UID GetNthMasterSpreadUID(int32 i) const = 0;
    // kInvalidUID when no master spread has that name.
    virtual UID FindMasterSpread(const PMString& name) const = 0;
    virtual void InsertMasterSpread(UID spread, int32 at = -1) = 0;

protected:
    ~IMasterSpreadList() = default;
};
