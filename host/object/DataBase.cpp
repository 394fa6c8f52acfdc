#include "object/DataBase.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>

#include "object/IncrementalCommit.h"
#include "object/ObjectModel.h"
#include "base/Failure.h"
#include "ids/HostClassIDs.h"
#include "streams/BufferStream.h"

namespace host {

namespace {
DirtyListener& TheDirtyListener() {
    static DirtyListener l;
    return l;
}
LifecycleListener& TheLifecycleListener() {
    static LifecycleListener l;
    return l;
}
const uchar kMagic[4] = {'T', 'W', 'D', 'B'};
constexpr int32 kFormat = 1;
}  // namespace

DataBaseGoneListener& TheGoneListener() {
    static DataBaseGoneListener l;
    return l;
}
void SetDataBaseGoneListener(DataBaseGoneListener l) { TheGoneListener() = std::move(l); }
void SetDirtyListener(DirtyListener l) { TheDirtyListener() = std::move(l); }
void SetLifecycleListener(LifecycleListener l) { TheLifecycleListener() = std::move(l); }
void NotifyDirty(DataBase* db, Boss* boss, ImplementationID impl) {
    if (TheDirtyListener()) TheDirtyListener()(db, boss, impl);
}

DataBase::DataBase(std::string name) : fName(std::move(name)) {}

DataBase::~DataBase() {
    if (TheGoneListener()) TheGoneListener()(this);
    // Children first is not needed: objects refer to each other by UID only.
    ForEachObject([](UID, Boss* b) {
        b->fOwnedByDB = false;
        b->fDB = nullptr;
        if (b->fRefCount == 0) ObjectModel::Get().DestroyBoss(b);
        // A boss still referenced from outside goes when its last reference does.
    });
    fHigh.clear();
    fDense.clear();
    fCount = 0;
}

bool16 DataBase::IsValidUID(UID uid) const { return uid != kInvalidUID && FindBoss(uid) ? kTrue : kFalse; }

ClassID DataBase::GetClass(UID uid) const {
    Boss* b = FindBoss(uid);
    return b ? b->GetClass() : kInvalidClass;
}

Boss* DataBase::FindBoss(UID uid) const {
    if (uid < kDenseUIDs) return uid < fDense.size() ? fDense[uid] : nullptr;
    auto it = fHigh.find(uid);
    return it == fHigh.end() ? nullptr : it->second;
}

void DataBase::Track(UID uid, Boss* b) {
    ++fCount;
    if (uid >= kDenseUIDs) {
        fHigh[uid] = b;
        return;
    }
    if (uid >= fDense.size()) fDense.resize(static_cast<size_t>(uid) + 1, nullptr);
    fDense[uid] = b;
}

void DataBase::Untrack(UID uid) {
    if (uid < kDenseUIDs) {
        if (uid < fDense.size()) fDense[uid] = nullptr;
    } else {
        fHigh.erase(uid);
    }
    --fCount;
}

IPMUnknown* DataBase::Instantiate(UID uid, PMIID iid) const {
    Boss* b = FindBoss(uid);
    return b ? b->QueryInterface(iid) : nullptr;
}

std::vector<UID> DataBase::AllUIDs() const {
    std::vector<UID> out;
    out.reserve(fCount);
    ForEachObject([&out](UID uid, Boss*) { out.push_back(uid); });
    return out;
}

Boss* DataBase::CreateWithUID(UID uid, ClassID cls, std::string* error) {
    if (uid == kInvalidUID || FindBoss(uid)) {
        FailWith(error, "UID in use");
        return nullptr;
    }
    Boss* b = ObjectModel::Get().CreateBoss(cls, this, uid, error);
    if (!b) return nullptr;
    b->fOwnedByDB = true;
    Track(uid, b);
    // Past the last number (it wraps to kInvalidUID) no new UID is handed out.
    if (fNextUID != kInvalidUID && uid >= fNextUID) fNextUID = uid + 1;
    fModified = kTrue;
    if (fCommitOnCreate) CommitImplementation(b, kInvalidImpl);
    if (TheLifecycleListener()) TheLifecycleListener()(this, uid, true);
    return b;
}

UID DataBase::NewUID(ClassID cls) {
    // Every number is used up: never wrap round to numbers in use.
    if (fNextUID == kInvalidUID) return kInvalidUID;
    UID uid = fNextUID;
    // Reserve the number first so that constructors creating further objects
    // never receive the same one.
    ++fNextUID;
    Boss* b = nullptr;
    {
        std::string err;
        Boss* made = ObjectModel::Get().CreateBoss(cls, this, uid, &err);
        if (!made) return kInvalidUID;
        b = made;
    }
    b->fOwnedByDB = true;
    Track(uid, b);
    fModified = kTrue;
    if (fCommitOnCreate) CommitImplementation(b, kInvalidImpl);
    if (TheLifecycleListener()) TheLifecycleListener()(this, uid, true);
    return uid;
}

void DataBase::DeleteUID(UID uid) {
    if (!FindBoss(uid)) return;
    if (TheLifecycleListener()) TheLifecycleListener()(this, uid, false);
    Boss* b = FindBoss(uid);
    if (!b) return;
    Untrack(uid);
    fCommitted.erase(uid);
    b->fOwnedByDB = false;
    b->fDB = nullptr;
    b->fUID = kInvalidUID;
    if (b->fRefCount == 0) ObjectModel::Get().DestroyBoss(b);
    fModified = kTrue;
}

std::vector<uchar> DataBase::StreamImplementation(Boss* boss, ImplementationID impl, size_t expected) const {
    if (!boss) return {};
    if (impl == kInvalidImpl) return SnapshotObject(boss);
    for (const Boss::Slot& s : boss->Slots()) {
        if (s.fImplID == impl && s.fFactory->fStream && s.fObject) {
            BufferStream* w = BufferStream::NewWriter(expected);
            s.fFactory->fStream(s.fObject, w, impl);
            std::vector<uchar> out = w->TakeBytes();
            w->Release();
            // Kept as committed bytes and in undo records: without the
            // slack of the buffer's growth.
            out.shrink_to_fit();
            return out;
        }
    }
    return {};
}

bool DataBase::RestoreImplementation(Boss* boss, ImplementationID impl, const std::vector<uchar>& bytes) const {
    if (!boss) return false;
    if (impl == kInvalidImpl) {
        RestoreObject(boss, bytes);
        return true;
    }
    for (const Boss::Slot& s : boss->Slots()) {
        if (s.fImplID == impl && s.fFactory->fStream && s.fObject) {
            // Changing persistent data without a setter: tell the command
            // processor as a Dirty would (it keeps the before-state, or
            // commits the new bytes later).
            if (FindBoss(boss->GetUID()) == boss) NotifyDirty(const_cast<DataBase*>(this), boss, impl);
            BufferStream* r = BufferStream::NewReader(bytes);
            s.fFactory->fStream(s.fObject, r, impl);
            r->Release();
            return true;
        }
    }
    return false;
}

std::vector<uchar> DataBase::SnapshotObject(Boss* boss) const {
    BufferStream* w = BufferStream::NewWriter();
    int32 n = 0;
    for (const Boss::Slot& s : boss->Slots())
        if (s.fFactory->fStream && s.fObject) ++n;
    w->XferInt32(n);
    for (const Boss::Slot& s : boss->Slots()) {
        if (!s.fFactory->fStream || !s.fObject) continue;
        std::vector<uchar> bytes = StreamImplementation(boss, s.fImplID);
        int32 id = static_cast<int32>(s.fImplID);
        int32 len = static_cast<int32>(bytes.size());
        w->XferInt32(id);
        w->XferInt32(len);
        if (len) w->XferByte(bytes.data(), len);
    }
    std::vector<uchar> out = w->TakeBytes();
    w->Release();
    return out;
}

void DataBase::RestoreObject(Boss* boss, const std::vector<uchar>& snapshot) const {
    BufferStream* r = BufferStream::NewReader(snapshot);
    int32 n = 0;
    r->XferInt32(n);
    for (int32 i = 0; i < n && r->GetStreamState() == kStreamStateGood; ++i) {
        int32 id = 0, len = 0;
        r->XferInt32(id);
        r->XferInt32(len);
        if (len < 0 || static_cast<uint64>(len) > r->BytesLeft()) break;
        std::vector<uchar> bytes(static_cast<size_t>(len));
        if (len) r->XferByte(bytes.data(), len);
        RestoreImplementation(boss, static_cast<ImplementationID>(id), bytes);
    }
    r->Release();
}

std::shared_ptr<std::vector<uchar>>* DataBase::CommittedImpls::Find(ImplementationID impl) {
    for (auto& e : fImpls)
        if (e.first == impl) return &e.second;
    return nullptr;
}

const std::shared_ptr<std::vector<uchar>>* DataBase::CommittedImpls::Find(ImplementationID impl) const {
    for (const auto& e : fImpls)
        if (e.first == impl) return &e.second;
    return nullptr;
}

std::shared_ptr<std::vector<uchar>>& DataBase::CommittedImpls::Get(ImplementationID impl) {
    if (auto* b = Find(impl)) return *b;
    fImpls.emplace_back(impl, nullptr);
    return fImpls.back().second;
}

const std::vector<uchar>* DataBase::CommittedBytes(UID uid, ImplementationID impl) const {
    auto it = fCommitted.find(uid);
    if (it == fCommitted.end()) return nullptr;
    const auto* b = it->second.Find(impl);
    return b && *b ? b->get() : nullptr;
}

StateBytes DataBase::CommittedState(UID uid, ImplementationID impl) const {
    auto it = fCommitted.find(uid);
    if (it == fCommitted.end()) return nullptr;
    const auto* b = it->second.Find(impl);
    return b ? *b : nullptr;
}

namespace {
size_t PersistentCount(const Boss* boss) {
    return static_cast<size_t>(std::count_if(boss->Slots().begin(), boss->Slots().end(),
                                             [](const Boss::Slot& s) { return s.fFactory->fStream && s.fObject; }));
}

// The committed bytes of a state that streams no bytes, which many do: one
// vector shared by all of them (the incremental commit copies bytes that are
// shared before it grows them).
std::shared_ptr<std::vector<uchar>> Committed(std::vector<uchar> bytes) {
    static const std::shared_ptr<std::vector<uchar>> empty = std::make_shared<std::vector<uchar>>();
    return bytes.empty() ? empty : std::make_shared<std::vector<uchar>>(std::move(bytes));
}
}  // namespace

void DataBase::CommitImplementation(Boss* boss, ImplementationID impl) {
    if (!boss || boss->GetDataBase() != this || FindBoss(boss->GetUID()) != boss) return;
    CommittedImpls& slots = fCommitted[boss->GetUID()];
    if (slots.fImpls.empty()) slots.fImpls.reserve(PersistentCount(boss));
    for (const Boss::Slot& s : boss->Slots()) {
        if (!s.fFactory->fStream || !s.fObject) continue;
        if (impl != kInvalidImpl && s.fImplID != impl) continue;
        auto* growing = dynamic_cast<IncrementalCommit*>(s.fObject);
        std::shared_ptr<std::vector<uchar>>* committed = slots.Find(s.fImplID);
        if (growing && committed && *committed) {
            // Bytes an undo record shares are copied before they grow.
            if (committed->use_count() > 1) *committed = std::make_shared<std::vector<uchar>>(**committed);
            if (growing->UpdateCommitted(**committed)) continue;
        }
        slots.Get(s.fImplID) = Committed(StreamImplementation(boss, s.fImplID));
        if (growing) growing->CommittedWhole();
    }
}

void DataBase::CommitRead(Boss* boss, const std::vector<std::pair<ImplementationID, size_t>>& sizes) {
    CommittedImpls& slots = fCommitted[boss->GetUID()];
    slots.fImpls.clear();
    slots.fImpls.reserve(PersistentCount(boss));
    for (const Boss::Slot& s : boss->Slots()) {
        if (!s.fFactory->fStream || !s.fObject) continue;
        size_t expected = 0;
        for (const auto& e : sizes)
            if (e.first == s.fImplID) expected = e.second;
        slots.fImpls.emplace_back(s.fImplID, Committed(StreamImplementation(boss, s.fImplID, expected)));
        if (auto* growing = dynamic_cast<IncrementalCommit*>(s.fObject)) growing->CommittedWhole();
    }
}

void DataBase::SetCommittedBytes(UID uid, ImplementationID impl, const std::vector<uchar>& bytes) {
    SetCommittedBytes(uid, impl, std::make_shared<const std::vector<uchar>>(bytes));
}

void DataBase::SetCommittedBytes(UID uid, ImplementationID impl, StateBytes bytes) {
    Boss* b = FindBoss(uid);
    if (!b || !bytes) return;
    // Held as changeable for the incremental commit, which copies bytes that
    // are shared before it changes them.
    fCommitted[uid].Get(impl) = std::const_pointer_cast<std::vector<uchar>>(bytes);
    for (const Boss::Slot& s : b->Slots())
        if (s.fImplID == impl)
            if (auto* growing = dynamic_cast<IncrementalCommit*>(s.fObject)) growing->CommittedElsewhere();
}

std::vector<ImplementationID> DataBase::PersistentImplementations(Boss* boss) const {
    std::vector<ImplementationID> out;
    if (!boss) return out;
    for (const Boss::Slot& s : boss->Slots())
        if (s.fFactory->fStream && s.fObject) out.push_back(s.fImplID);
    return out;
}

ErrorCode DataBase::Write(IPMStream* s) const {
    if (!s || !s->IsWriting()) return kFailure;
    uchar magic[4];
    std::memcpy(magic, kMagic, 4);
    s->XferByte(magic, 4);
    int32 format = kFormat, root = static_cast<int32>(fRoot), next = static_cast<int32>(fNextUID);
    int32 count = static_cast<int32>(fCount);
    s->XferInt32(format);
    s->XferInt32(root);
    s->XferInt32(next);
    s->XferInt32(count);
    ForEachObject([&](UID id, Boss* b) {
        int32 uid = static_cast<int32>(id), cls = static_cast<int32>(b->GetClass());
        s->XferInt32(uid);
        s->XferInt32(cls);
        std::vector<uchar> rec = SnapshotObject(b);
        s->XferByte(rec.data(), static_cast<int32>(rec.size()));
    });
    return s->GetStreamState() == kStreamStateFailure ? kFailure : kSuccess;
}

namespace {
// Reads a new object's implementation from a file and tells whether its
// reading stayed within the bytes: the host's own implementations read what
// they wrote, so one that runs past its bytes was not written by them. The
// command processor is not told: the object is committed whole when read,
// and a pending change for each of a file's records costs more than the record.
bool RestoresWithin(Boss* boss, ImplementationID impl, const std::vector<uchar>& bytes) {
    for (const Boss::Slot& s : boss->Slots()) {
        if (s.fImplID != impl || !s.fFactory->fStream || !s.fObject) continue;
        BufferStream* r = BufferStream::NewReader(bytes);
        s.fFactory->fStream(s.fObject, r, impl);
        bool within = r->GetStreamState() == kStreamStateGood;
        r->Release();
        return within;
    }
    return true;
}

// Objects of which a database holds one.
bool IsHeldOnce(ClassID cls) { return cls == kDocBoss || cls == kDocWorkSpaceBoss || cls == kWorkspaceBoss || cls == kSessionBoss; }
}  // namespace

ErrorCode DataBase::Read(IPMStream* s, std::string* error, uint32 maxRecords) {
    auto fail = [error](const std::string& what) {
        FailWith(error, what);
        return kFailure;
    };
    if (!s || !s->IsReading()) return fail("not a readable stream");
    uchar magic[4] = {0, 0, 0, 0};
    s->XferByte(magic, 4);
    if (std::memcmp(magic, kMagic, 4) != 0) return fail("not a document file (bad signature)");
    int32 format = 0, root = 0, next = 0, count = 0;
    s->XferInt32(format);
    s->XferInt32(root);
    s->XferInt32(next);
    s->XferInt32(count);
    if (s->GetStreamState() != kStreamStateGood) return fail("file ends inside its header");
    if (format != kFormat) return fail("unsupported format " + std::to_string(format));
    if (count < 0) return fail("negative record count");
    if (static_cast<uint32>(count) > maxRecords)
        return fail("holds " + std::to_string(count) + " records, more than the " + std::to_string(maxRecords) +
                    " records a saved document may have");
    fRoot = static_cast<UID>(root);
    ErrorCode result = kSuccess;
    // What one record may cost is bounded by its bytes: a record must carry
    // every persistent implementation the host gives its class (a sound
    // record always does; only a plug-in's add-ins may be missing, from a
    // document saved without that plug-in), each of them must read no more
    // than its own bytes, and an object a database holds once (the
    // document, its workspace) is read once. Other records cannot belong to
    // a sound document: they are skipped, their object removed as soon as it
    // shows, and counted for the warning.
    std::map<ClassID, std::vector<ImplementationID>> required;
    std::set<ClassID> onceSeen;
    int32 unsound = 0;
    // Each object is committed once, when read (CommitRead), not first as made.
    const bool commitOnCreate = fCommitOnCreate;
    fCommitOnCreate = false;
    for (int32 i = 0; i < count; ++i) {
        int32 uid = 0, cls = 0, n = 0;
        s->XferInt32(uid);
        s->XferInt32(cls);
        s->XferInt32(n);
        if (s->GetStreamState() != kStreamStateGood || n < 0) {
            result = fail("record " + std::to_string(i) + " is truncated");
            break;
        }
        std::vector<std::pair<ImplementationID, std::vector<uchar>>> impls;
        bool damaged = false;
        for (int32 k = 0; k < n; ++k) {
            int32 id = 0, len = 0;
            s->XferInt32(id);
            s->XferInt32(len);
            if (s->GetStreamState() != kStreamStateGood || len < 0 || static_cast<uint64>(len) > s->BytesLeft()) {
                damaged = true;
                break;
            }
            std::vector<uchar> bytes(static_cast<size_t>(len));
            if (len) s->XferByte(bytes.data(), len);
            impls.emplace_back(static_cast<ImplementationID>(id), std::move(bytes));
        }
        if (damaged) {
            result = fail("record " + std::to_string(i) + " (UID " + std::to_string(uid) + ") is damaged");
            break;
        }
        const ClassID c = static_cast<ClassID>(cls);
        if (IsHeldOnce(c) && !onceSeen.insert(c).second) {
            ++unsound;
            continue;
        }
        auto req = required.find(c);
        if (req == required.end()) req = required.emplace(c, ObjectModel::Get().HostPersistentImplementations(c)).first;
        bool complete = true;
        for (ImplementationID need : req->second) {
            bool found = false;
            for (const auto& im : impls) found = found || im.first == need;
            complete = complete && found;
        }
        if (!complete) {
            ++unsound;
            continue;
        }
        std::string err;
        Boss* b = CreateWithUID(static_cast<UID>(uid), c, &err);
        if (!b) {
            ++unsound;
            continue;
        }
        bool within = true;
        for (const auto& im : impls) {
            bool host = std::find(req->second.begin(), req->second.end(), im.first) != req->second.end();
            // A plug-in's data may come from an older version of it that wrote less.
            within = (RestoresWithin(b, im.first, im.second) || !host) && within;
        }
        if (!within) {
            DeleteUID(static_cast<UID>(uid));
            ++unsound;
            continue;
        }
        // The record's bytes go before the object is streamed for its
        // committed bytes, so that a large one is held twice, not three times.
        std::vector<std::pair<ImplementationID, size_t>> sizes;
        for (const auto& im : impls) sizes.emplace_back(im.first, im.second.size());
        impls.clear();
        impls.shrink_to_fit();
        CommitRead(b, sizes);
    }
    fCommitOnCreate = commitOnCreate;
    if (unsound > 0 && result == kSuccess)
        result = fail(std::to_string(unsound) + " record(s) that cannot belong to a sound document were skipped");
    if (fNextUID != kInvalidUID && static_cast<UID>(next) > fNextUID) fNextUID = static_cast<UID>(next);
    fModified = kFalse;
    return result;
}

}  // namespace host
