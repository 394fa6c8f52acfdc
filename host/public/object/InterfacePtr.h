#pragma once
// Counted reference to an interface. Constructed from a raw pointer it takes
// over a reference the caller already holds; constructed from an object and
// an interface ID it queries (and so adds its own reference).
#include <utility>
#include "object/IPMUnknown.h"
#include "base/UID.h"

class IDataBase;
class UIDRef;

namespace host {
IPMUnknown* InstantiateInterface(IDataBase* db, UID uid, PMIID iid);
}

template <typename T>
class InterfacePtr {
public:
    InterfacePtr() = default;
    explicit InterfacePtr(T* alreadyReferenced) : fP(alreadyReferenced) {}
    InterfacePtr(const IPMUnknown* obj, PMIID iid) : fP(obj ? static_cast<T*>(obj->QueryInterface(iid)) : nullptr) {}
    InterfacePtr(const IPMUnknown* obj, UseDefaultIID)
        : fP(obj ? static_cast<T*>(obj->QueryInterface(static_cast<PMIID>(T::kDefaultIID))) : nullptr) {}
    InterfacePtr(IDataBase* db, UID uid, PMIID iid) : fP(static_cast<T*>(host::InstantiateInterface(db, uid, iid))) {}
    InterfacePtr(IDataBase* db, UID uid, UseDefaultIID)
        : fP(static_cast<T*>(host::InstantiateInterface(db, uid, static_cast<PMIID>(T::kDefaultIID)))) {}
    template <typename R, typename = decltype(std::declval<const R&>().GetDataBase())>
    InterfacePtr(const R& ref, PMIID iid) : InterfacePtr(ref.GetDataBase(), ref.GetUID(), iid) {}
    template <typename R, typename = decltype(std::declval<const R&>().GetDataBase())>
    InterfacePtr(const R& ref, UseDefaultIID) : InterfacePtr(ref.GetDataBase(), ref.GetUID(), UseDefaultIID()) {}

    InterfacePtr(const InterfacePtr& o) : fP(o.fP) {
        if (fP) fP->AddRef();
    }
    InterfacePtr(InterfacePtr&& o) noexcept : fP(o.fP) { o.fP = nullptr; }
    InterfacePtr& operator=(const InterfacePtr& o) {
        if (this != &o) reset(o.fP ? (o.fP->AddRef(), o.fP) : nullptr);
        return *this;
    }
    InterfacePtr& operator=(InterfacePtr&& o) noexcept {
        if (this != &o) {
            reset(o.fP);
            o.fP = nullptr;
        }
        return *this;
    }
    ~InterfacePtr() { reset(); }

    T* get() const { return fP; }
    T* operator->() const { return fP; }
    operator T*() const { return fP; }  // NOLINT: like the host's
    explicit operator bool() const { return fP != nullptr; }
    // Gives up the reference to the caller.
    T* forget() {
        T* p = fP;
        fP = nullptr;
        return p;
    }
    void reset(T* p = nullptr) {
        if (fP) fP->Release();
        fP = p;
    }

private:
    T* fP = nullptr;
};
