#pragma once
// Free functions of the host object model.
#include "object/IPMUnknown.h"
#include "object/UIDRef.h"

class IDataBase;

// The database and UID of an interface's boss (gNull when it lives in none).
UIDRef GetUIDRef(const IPMUnknown* obj);
IDataBase* GetDataBase(const IPMUnknown* obj);
UID GetUID(const IPMUnknown* obj);
// The class of an interface's boss, kInvalidClass for nil.
ClassID GetClass(const IPMUnknown* obj);
// Marks persistent data of the object changed; kInvalidImpl means all of its
// persistent implementations. Never fails.
void Dirty(const IPMUnknown* obj, ImplementationID implID, bool16 flag = kTrue);
// True when both interfaces belong to the same boss.
bool SameBoss(const IPMUnknown* a, const IPMUnknown* b);
// A new object outside any database, referenced; nil for an unknown class or
// when the class lacks the interface.
IPMUnknown* CreateObject(ClassID cls, PMIID iid);

template <typename T>
T* CreateObject2(ClassID cls, PMIID iid = static_cast<PMIID>(T::kDefaultIID)) {
    return static_cast<T*>(CreateObject(cls, iid));
}
