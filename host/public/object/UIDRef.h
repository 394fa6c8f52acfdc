#pragma once
#include "base/UID.h"

class IDataBase;

// An object's database and UID.
class UIDRef {
public:
    UIDRef() = default;
    UIDRef(IDataBase* db, UID uid) : fDB(db), fUID(uid) {}
    IDataBase* GetDataBase() const { return fDB; }
    UID GetUID() const { return fUID; }
    bool operator==(const UIDRef& o) const { return fDB == o.fDB && fUID == o.fUID; }
    bool operator!=(const UIDRef& o) const { return !(*this == o); }
    // True when the reference names an object that exists now.
    bool ExistsInDB() const;
    static const UIDRef gNull;

private:
    IDataBase* fDB = nullptr;
    UID fUID = kInvalidUID;
};
