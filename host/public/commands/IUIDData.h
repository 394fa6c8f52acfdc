#pragma once
// A reference to an object (command data IID_IUIDDATA). Host implementations:
// kUIDDataImpl (plain), kPersistUIDDataImpl (persistent: streams the UID only;
// the database is then its own object's).
#include "object/IPMUnknown.h"
#include "object/UIDRef.h"
#include "ids/HostInterfaceIDs.h"

class IUIDData : public IPMUnknown {
public:
    enum { kDefaultIID = IID_IUIDDATA };
    virtual void Set(const UIDRef& ref) = 0;
    virtual void Set(IDataBase* db, UID uid) = 0;
    // The object's own database and UID (gNull for nil or an object in no database).
    virtual void Set(const IPMUnknown* object) = 0;
    virtual UIDRef GetRef() const = 0;
    virtual UID Get() const = 0;
    virtual IDataBase* GetItemDataBase() const = 0;
    // Referenced interface of the object, nil when absent.
    virtual IPMUnknown* Instantiate(PMIID iid) const = 0;

protected:
    ~IUIDData() = default;
};
