#pragma once
// Data of the create-text-frame command: where the new frame goes.
#include "base/K2Vector.h"
#include "base/PMPoint.h"
#include "base/UID.h"
#include "object/IPMUnknown.h"
#include "ids/HostInterfaceIDs.h"

class IDataBase;
using PMPointList = K2Vector<PMPoint>;

class IPageItemCreationData : public IPMUnknown {
public:
    enum { kDefaultIID = IID_IPAGEITEMCREATIONDATA };
    // `points` are two opposite corners in pasteboard coordinates; `graphicAttrs`
    // is kept for callers and may be nil.
    virtual void Set(IDataBase* db, ClassID itemClass, const IPMUnknown* graphicAttrs, UID parent,
                     const PMPointList& points) = 0;
    virtual IDataBase* GetDataBase() const = 0;
    virtual ClassID GetItemClass() const = 0;
    virtual UID GetParent() const = 0;
    virtual const PMPointList& GetPoints() const = 0;

protected:
    ~IPageItemCreationData() = default;
};
