#pragma once
// An object of the host: the aggregate of all implementations its class
// declares. Host-internal; plug-in code sees only its interfaces.
#include <memory>
#include <vector>
#include "object/IPMUnknown.h"
#include "base/UID.h"
#include "object/Factory.h"

class IDataBase;

namespace host {
class DataBase;

// Debug and sanitizer builds stop at a Release below zero; other builds absorb it.
#if !defined(NDEBUG) || defined(TW_SANITIZE_BUILD)
constexpr bool kReleaseChecks = true;
#else
constexpr bool kReleaseChecks = false;
#endif

// Asked of any of its interfaces, a boss answers itself under this ID without
// taking a reference: how the host finds the object behind an interface. No
// interface ID is all ones.
constexpr PMIID kBossIdentityIID = 0xFFFFFFFFu;

class Boss final : public IPMUnknown {
public:
    struct Slot {
        PMIID fIID;
        ImplementationID fImplID;
        const FactoryEntry* fFactory;
        IPMUnknown* fObject;  // in the boss's block
    };

    IPMUnknown* QueryInterface(PMIID iid) const override;
    void AddRef() const override;
    void Release() const override;

    ClassID GetClass() const { return fClass; }
    DataBase* GetDataBase() const { return fDB; }
    UID GetUID() const { return fUID; }
    const std::vector<Slot>& Slots() const { return fSlots; }
    int32 RefCount() const { return fRefCount; }

    // The boss behind any of its interfaces, without a reference; nil for nil.
    static Boss* Of(const IPMUnknown* obj);

private:
    friend class ObjectModel;
    friend class DataBase;
    friend struct std::default_delete<Boss>;
    Boss(ClassID cls, DataBase* db, UID uid) : fClass(cls), fDB(db), fUID(uid) {}
    // Destroys the implementations made so far, the last first, and frees their block.
    ~Boss();
    ClassID fClass;
    DataBase* fDB;
    UID fUID;
    std::vector<Slot> fSlots;
    void* fBlock = nullptr;  // the memory of all its implementations
    mutable int32 fRefCount = 0;
    bool fOwnedByDB = false;  // the database keeps it alive
    bool fConstructed = false;
};
}  // namespace host
