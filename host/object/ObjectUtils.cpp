/*
 * Implements the global helpers that lead from any interface pointer to its object's identity, and
 * the one that creates objects outside a database. Most of them go through Boss::Of and answer a
 * null value when there is no boss. The database and UID helpers build on GetUIDRef, so an object
 * outside any database gets the same null reference from all of them.
 */
#include "object/ObjectUtils.h"

#include "object/Boss.h"
#include "object/DataBase.h"
#include "object/InterfacePtr.h"
#include "object/ObjectFaults.h"
#include "object/ObjectModel.h"
#include "object/UIDList.h"
#include "ids/HostInterfaceIDs.h"

namespace host {
void NotifyDirty(DataBase* db, Boss* boss, ImplementationID impl);

IPMUnknown* InstantiateInterface(IDataBase* db, UID uid, PMIID iid) {
    if (!db || uid == kInvalidUID) return nullptr;
    return db->Instantiate(uid, iid);
}
}  // namespace host

const UIDRef UIDRef::gNull;

bool UIDRef::ExistsInDB() const { return fDB && fUID != kInvalidUID && fDB->IsValidUID(fUID); }

UIDList::UIDList(const IPMUnknown* obj) {
    UIDRef r = ::GetUIDRef(obj);
    fDB = r.GetDataBase();
    // An object outside any database gives an empty list, not one holding an invalid UID.
    if (r.GetUID() != kInvalidUID) fUIDs.push_back(r.GetUID());
}

UIDRef GetUIDRef(const IPMUnknown* obj) {
    host::Boss* b = host::Boss::Of(obj);
    if (!b || !b->GetDataBase()) return UIDRef::gNull;
    return UIDRef(b->GetDataBase(), b->GetUID());
}

IDataBase* GetDataBase(const IPMUnknown* obj) { return GetUIDRef(obj).GetDataBase(); }
UID GetUID(const IPMUnknown* obj) { return GetUIDRef(obj).GetUID(); }

ClassID GetClass(const IPMUnknown* obj) {
    host::Boss* b = host::Boss::Of(obj);
    return b ? b->GetClass() : kInvalidClass;
}

void Dirty(const IPMUnknown* obj, ImplementationID implID, bool16 flag) {
    // A false flag makes the call a no-op, and objects outside a database are neither counted nor
    // reported.
    if (!flag) return;
    host::Boss* b = host::Boss::Of(obj);
    if (!b || !b->GetDataBase()) return;
    b->GetDataBase()->CountDirty();
    host::NotifyDirty(b->GetDataBase(), b, implID);
}

bool SameBoss(const IPMUnknown* a, const IPMUnknown* b) {
    host::Boss* x = host::Boss::Of(a);
    // The test of x keeps two pointers without a boss from comparing as the same object.
    return x && x == host::Boss::Of(b);
}

// Creations asked for by IID_ICOMMAND skip the fault hook entirely, so they are not counted by
// CreateObjectCalls either.
IPMUnknown* CreateObject(ClassID cls, PMIID iid) {
    // Commands have faults of their own (CommandFaults).
    if (iid != IID_ICOMMAND && host::TakeCreateObjectFault(cls)) return nullptr;
    host::Boss* b = host::ObjectModel::Get().CreateBoss(cls, nullptr, kInvalidUID);
    if (!b) return nullptr;
    IPMUnknown* i = b->QueryInterface(iid);
    if (!i) {
        // A new boss has a count of 0. Raising it to 1 and releasing brings it back to 0 the
        // regular way, which destroys it.
        b->AddRef();
        b->Release();  // destroys it
        return nullptr;
    }
    return i;
}
