/*
 * Keeps an ordered list of UIDs beside the one database they belong to, so GetRef can rebuild a
 * full reference from an index; duplicates are kept, and existence is not checked.
 */
#pragma once
// UIDs of one database.
#include "object/UIDRef.h"
#include "base/K2Vector.h"

class IPMUnknown;

class UIDList {
public:
    UIDList() = default;
    explicit UIDList(IDataBase* db) : fDB(db) {}
    explicit UIDList(const UIDRef& ref) : fDB(ref.GetDataBase()) {
        // An invalid UID leaves the list empty but with its database set; the constructor below
        // stores whatever UID it gets.
        if (ref.GetUID() != kInvalidUID) fUIDs.push_back(ref.GetUID());
    }
    UIDList(IDataBase* db, UID uid) : fDB(db) { fUIDs.push_back(uid); }
    // The list of the object's own database and UID.
    explicit UIDList(const IPMUnknown* obj);

    IDataBase* GetDataBase() const { return fDB; }
    int32 Length() const { return static_cast<int32>(fUIDs.size()); }
    bool IsEmpty() const { return fUIDs.empty(); }
    UID operator[](int32 i) const { return fUIDs[static_cast<size_t>(i)]; }
    UID At(int32 i) const { return fUIDs[static_cast<size_t>(i)]; }
    UIDRef GetRef(int32 i) const { return UIDRef(fDB, At(i)); }
    void Append(UID uid) { fUIDs.push_back(uid); }
    void Insert(UID uid, int32 at = 0) { fUIDs.insert(fUIDs.begin() + at, uid); }
    // Later entries move down one index, so a loop that removes as it goes should run from the
    // end.
    void Remove(int32 i) { fUIDs.erase(fUIDs.begin() + i); }
    void Clear() { fUIDs.clear(); }
    // The first match wins: with UIDs 5, 7, 7, Location(7) gives 1.
    int32 Location(UID uid) const {
        for (size_t i = 0; i < fUIDs.size(); ++i)
            if (fUIDs[i] == uid) return static_cast<int32>(i);
        return -1;
    }
    bool Contains(UID uid) const { return Location(uid) >= 0; }
    const K2Vector<UID>& UIDs() const { return fUIDs; }
    bool operator==(const UIDList& o) const { return fDB == o.fDB && fUIDs == o.fUIDs; }

private:
    IDataBase* fDB = nullptr;
    K2Vector<UID> fUIDs;
};
