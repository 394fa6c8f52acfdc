#pragma once
// Lists the page items of a document.
#include "object/IPMUnknown.h"
#include "object/UIDList.h"
#include "ids/HostInterfaceIDs.h"

class ICollectionUtils : public IPMUnknown {
public:
    enum { kDefaultIID = IID_ICOLLECTIONUTILS };
    // Given the document's page-item collection interface (IID_IDOCUMENTPAGEITEMS)
    // and the object class 'pitm': every page item at every depth, of every
    // spread then every master spread, parents before children. Inline
    // graphics and the items in them are listed after their text frame.
    virtual UIDList GetCollection(const IPMUnknown* documentItems, uint32 objectClass, bool16 allDepths = kTrue) const = 0;

protected:
    ~ICollectionUtils() = default;
};

constexpr uint32 kPageItemObjectClass = 0x7069746D;  // 'pitm'
