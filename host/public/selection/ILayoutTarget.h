#pragma once
// The layout selection's target (interface 0x17F): the selected page items.
#include "object/IPMUnknown.h"
#include "object/UIDList.h"
#include "ids/HostInterfaceIDs.h"

class ILayoutTarget : public IPMUnknown {
public:
    enum { kDefaultIID = IID_ILAYOUTTARGET };

    // The selected items that carry the interface `filter` and still exist,
    // in selection order, on the document's database. An empty selection
    // gives an empty list without a database.
    virtual UIDList GetUIDList(PMIID filter) const = 0;

protected:
    ~ILayoutTarget() = default;
};
