/*
 * Answers interface queries from a boss's slots under one reference count for the whole aggregate,
 * and leads from an interface back to its boss through an identity query that takes no reference.
 */
#include "object/Boss.h"

#include <cstdio>
#include <cstdlib>

#include "object/DataBase.h"
#include "object/ObjectFaults.h"
#include "object/ObjectModel.h"

namespace host {

IPMUnknown* Boss::QueryInterface(PMIID iid) const {
    if (iid == kBossIdentityIID) return const_cast<Boss*>(this);
    if (iid == IID_IUNKNOWN) {
        AddRef();
        return const_cast<Boss*>(this);
    }
    if (gInterfacesHidden && IsInterfaceHidden(this, iid)) return nullptr;
    for (const Slot& s : fSlots) {
        // The first slot with a live object wins; emptied slots answer nil.
        if (s.fIID == iid && s.fObject) {
            AddRef();
            return s.fObject;
        }
    }
    return nullptr;
}

void Boss::AddRef() const { ++fRefCount; }

void Boss::Release() const {
    if (fRefCount > 0) {
        --fRefCount;
    } else if (kReleaseChecks) {
        // A release without its reference: some caller will use a freed object.
        std::fprintf(stderr, "host: Release of an object of class 0x%X (UID %u) that holds no reference\n",
                     static_cast<unsigned>(fClass), static_cast<unsigned>(fUID));
        std::abort();
    }
    // A count of zero leaves a database-owned boss alive, and fConstructed keeps a query and
    // release during construction or destruction from destroying it.
    if (fRefCount == 0 && !fOwnedByDB && fConstructed) ObjectModel::Get().DestroyBoss(const_cast<Boss*>(this));
}

Boss* Boss::Of(const IPMUnknown* obj) {
    if (!obj) return nullptr;
    IPMUnknown* unk = obj->QueryInterface(kBossIdentityIID);
    Boss* b = dynamic_cast<Boss*>(unk);
    // Anything else answers as every query does, with a reference.
    if (!b && unk) unk->Release();
    return b;
}

Boss::~Boss() {
    fConstructed = false;
    fRefCount = 1;  // destructors may query their boss
    for (auto it = fSlots.rbegin(); it != fSlots.rend(); ++it) {
        if (it->fObject) it->fFactory->fDestroy(it->fObject);
        // Implementations destroyed after this one, those in earlier slots, now get nil for it
        // instead of a dead object.
        it->fObject = nullptr;
    }
    ::operator delete(fBlock);
}

}  // namespace host
