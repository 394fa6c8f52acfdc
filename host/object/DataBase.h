#pragma once
// The host's database. Saved form (all integers big-endian):
//   "TWDB", int32 format 1, int32 root UID, int32 next UID, int32 record count,
//   then per object: int32 UID, int32 class, int32 number of implementations,
//   and per persistent implementation: int32 implementation ID, int32 length,
//   that many bytes of the implementation's own stream.
// A record whose class or implementation is unknown, or whose bytes are
// damaged, is skipped; a truncated file loads the records before the damage.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>
#include "object/IDataBase.h"
#include "object/Boss.h"

class IPMStream;

namespace host {

// Bytes of one implementation's state, shared by the committed bytes and
// the undo records that hold the same state (never changed once shared).
using StateBytes = std::shared_ptr<const std::vector<uchar>>;

class DataBase final : public IDataBase {
public:
    explicit DataBase(std::string name = std::string());
    ~DataBase() override;
    DataBase(const DataBase&) = delete;
    DataBase& operator=(const DataBase&) = delete;

    bool16 IsValidUID(UID uid) const override;
    ClassID GetClass(UID uid) const override;
    IPMUnknown* Instantiate(UID uid, PMIID iid) const override;
    UID GetRootUID() const override { return fRoot; }
    UID NewUID(ClassID cls) override;
    void DeleteUID(UID uid) override;
    bool16 IsModified() const override { return fModified; }
    void SetModified(bool16 m) override { fModified = m ? kTrue : kFalse; }

    void SetRootUID(UID uid) { fRoot = uid; }
    const std::string& Name() const { return fName; }
    Boss* FindBoss(UID uid) const;
    std::vector<UID> AllUIDs() const;
    UID PeekNextUID() const { return fNextUID; }

    // An object under a given UID (reading files, undo). Fails when the UID is in use.
    Boss* CreateWithUID(UID uid, ClassID cls, std::string* error = nullptr);

    // The stream bytes of one persistent implementation (kInvalidImpl: the
    // whole object record without its UID and class).
    // `expected` is the size it is likely to have (the bytes it was read from).
    std::vector<uchar> StreamImplementation(Boss* boss, ImplementationID impl, size_t expected = 0) const;
    // Reads bytes back into one persistent implementation; false when it has
    // none. For an object of this database it counts as a change for the
    // command processor (like ::Dirty), without counting as a Dirty.
    bool RestoreImplementation(Boss* boss, ImplementationID impl, const std::vector<uchar>& bytes) const;
    // Record of all persistent implementations of an object, and its reverse.
    std::vector<uchar> SnapshotObject(Boss* boss) const;
    void RestoreObject(Boss* boss, const std::vector<uchar>& snapshot) const;

    [[nodiscard]] ErrorCode Write(IPMStream* s) const;
    // Reads a saved database into this empty one. Returns kSuccess when every
    // record was read; on damage `error` says where, and the records before it stay.
    // A file that says it holds more than `maxRecords` records is refused
    // before one is read.
    [[nodiscard]] ErrorCode Read(IPMStream* s, std::string* error, uint32 maxRecords = 0xFFFFFFFFu);

    // The last committed bytes of each persistent implementation of each
    // object: taken when an object is created or read, refreshed by the
    // command processor after each command and after each Dirty outside any
    // command. The automatic undo uses them as the before-state. Nil when
    // there are none (no such object or implementation).
    const std::vector<uchar>* CommittedBytes(UID uid, ImplementationID impl) const;
    // Takes the current bytes of one persistent implementation (kInvalidImpl:
    // all of them) as committed. An implementation that is an
    // IncrementalCommit (object/IncrementalCommit.h) brings its bytes up to
    // date itself when it can, instead of being streamed whole.
    void CommitImplementation(Boss* boss, ImplementationID impl);
    void SetCommittedBytes(UID uid, ImplementationID impl, const std::vector<uchar>& bytes);
    // The same, sharing the bytes: the committed bytes and an undo record of
    // the same state are kept once.
    void SetCommittedBytes(UID uid, ImplementationID impl, StateBytes bytes);
    // The committed bytes, shared; nil when there are none.
    StateBytes CommittedState(UID uid, ImplementationID impl) const;
    // The persistent implementations of an object, in slot order.
    std::vector<ImplementationID> PersistentImplementations(Boss* boss) const;

    // Whether a new object's bytes are kept at once as its undo baseline.
    // The session database keeps them only from the first change on: a
    // write at creation would count as the objects' first transfer, and the
    // application preferences accept saved session data only before that.
    void SetCommitOnCreate(bool commit) { fCommitOnCreate = commit; }

    // Calls of Dirty on objects of this database, for tests.
    int32 DirtyCount() const { return fDirtyCount; }
    void CountDirty() { ++fDirtyCount; fModified = kTrue; }

    // The number of objects it holds.
    size_t ObjectCount() const { return fCount; }

private:
    std::string fName;
    // The objects by UID: those below kDenseUIDs (the numbers a database
    // hands out) in a vector indexed by UID, so that neither a lookup nor
    // an object costs a map node; a file may name higher numbers, which the
    // map holds.
    static constexpr UID kDenseUIDs = 1u << 22;
    std::vector<Boss*> fDense;
    std::map<UID, Boss*> fHigh;
    size_t fCount = 0;
    void Track(UID uid, Boss* b);
    void Untrack(UID uid);
    // Commits an object just read from its record, each implementation
    // streamed into a buffer of the size its record gave it.
    void CommitRead(Boss* boss, const std::vector<std::pair<ImplementationID, size_t>>& sizes);
    // Every object in the order of their UIDs.
    template <class Visit>
    void ForEachObject(Visit visit) const {
        for (size_t uid = 0; uid < fDense.size(); ++uid)
            if (fDense[uid]) visit(static_cast<UID>(uid), fDense[uid]);
        for (const auto& e : fHigh) visit(e.first, e.second);
    }
    UID fNextUID = 1;
    UID fRoot = kInvalidUID;
    bool16 fModified = kFalse;
    bool fCommitOnCreate = true;
    int32 fDirtyCount = 0;
    // The committed bytes of one object by implementation: an object has
    // few, so a flat list (a map node each would cost more than most hold).
    struct CommittedImpls {
        std::vector<std::pair<ImplementationID, std::shared_ptr<std::vector<uchar>>>> fImpls;
        std::shared_ptr<std::vector<uchar>>* Find(ImplementationID impl);
        const std::shared_ptr<std::vector<uchar>>* Find(ImplementationID impl) const;
        std::shared_ptr<std::vector<uchar>>& Get(ImplementationID impl);  // added (nil) when missing
    };
    // By UID, unordered: looked up on every change a command records.
    std::unordered_map<UID, CommittedImpls> fCommitted;
};

// Called for every Dirty on an object in a database; the command processor
// uses it to learn what a command changed.
using DirtyListener = std::function<void(DataBase* db, Boss* boss, ImplementationID impl)>;
void SetDirtyListener(DirtyListener listener);
// Called when an object is created or about to be deleted in a database.
using LifecycleListener = std::function<void(DataBase* db, UID uid, bool created)>;
void SetLifecycleListener(LifecycleListener listener);
// Called when a database is destroyed (the command processor drops its undo
// steps on it).
using DataBaseGoneListener = std::function<void(DataBase* db)>;
void SetDataBaseGoneListener(DataBaseGoneListener listener);

}  // namespace host
