#pragma once
// A database of objects numbered by UID: one per document, one for the session.
#include "object/IPMUnknown.h"
#include "base/UID.h"

class IDataBase {
public:
    virtual ~IDataBase() = default;
    // True while an object of that UID exists; a deleted UID is invalid at once.
    virtual bool16 IsValidUID(UID uid) const = 0;
    // The object's class, kInvalidClass when there is no such object.
    virtual ClassID GetClass(UID uid) const = 0;
    // Referenced interface of the object, nil when the object or interface is absent.
    virtual IPMUnknown* Instantiate(UID uid, PMIID iid) const = 0;
    // The root object (for a document database, the document).
    virtual UID GetRootUID() const = 0;
    // Creates an object of the class under a new UID; kInvalidUID when the class is unknown.
    virtual UID NewUID(ClassID cls) = 0;
    virtual void DeleteUID(UID uid) = 0;
    virtual bool16 IsModified() const = 0;
    virtual void SetModified(bool16 modified) = 0;
};
