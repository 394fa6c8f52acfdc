/*
 * Hands out spread UIDs by index, so inserting or removing one can shift later indexes.
 */
#pragma once
// The document's spreads in order.
#include "base/UID.h"
#include "object/IPMUnknown.h"
#include "ids/HostInterfaceIDs.h"

class ISpreadList : public IPMUnknown {
public:
    enum { kDefaultIID = IID_ISPREADLIST };
    virtual int32 GetSpreadCount() const = 0;
    virtual UID GetNthSpreadUID(int32 i) const = 0;
    // The default binds to the static type, so an override should repeat -1.
    virtual void InsertSpread(UID spread, int32 at = -1) = 0;
    virtual void RemoveSpread(UID spread) = 0;

protected:
    ~ISpreadList() = default;
};
