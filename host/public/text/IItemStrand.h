#pragma once
// The items a story owns, each anchored to one character (an inline graphic
// of class kInlineBoss to its U+FFFC).
#include "base/K2Vector.h"
#include "base/UID.h"
#include "object/IPMUnknown.h"
#include "ids/HostInterfaceIDs.h"

struct OwnedItemData {
    int32 fAt = 0;  // text position of the anchor character
    UID fUID = kInvalidUID;
    ClassID fClassID = kInvalidClass;
    bool operator==(const OwnedItemData& o) const { return fAt == o.fAt && fUID == o.fUID && fClassID == o.fClassID; }
};
typedef K2Vector<OwnedItemData> OwnedItemDataList;

class IItemStrand : public IPMUnknown {
public:
    enum { kDefaultIID = IID_IITEMSTRAND };
    // Appends the items anchored in [start, start + length), in text order.
    virtual void CollectOwnedItems(int32 start, int32 length, OwnedItemDataList* list) const = 0;
    // The item anchored at the position, kInvalidUID when none.
    virtual UID GetOwnedUID(int32 position, ClassID cls = kInvalidClass) const = 0;

protected:
    ~IItemStrand() = default;
};
