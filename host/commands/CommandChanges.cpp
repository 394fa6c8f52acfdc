/*
 * Records what objects looked like before and after a change, and puts either state back for undo
 * and redo. The before state comes from the database's committed bytes, so FillBefore must run
 * before TakeAfterState, which overwrites them. RestoreChange handles one object in either
 * direction, and ReplayChanges runs it over an entry.
 */
#include "commands/CommandChanges.h"

#include <utility>

#include "commands/ICommand.h"
#include "object/Boss.h"
#include "object/DataBase.h"

namespace host {

void FillBefore(ObjChange& oc, ImplementationID impl) {
    // The first capture is kept, and an object made by this change has no earlier state.
    if (!oc.fExistedBefore || oc.fBefore.count(impl)) return;
    if (StateBytes b = oc.fDB->CommittedState(oc.fUID, impl)) oc.fBefore[impl] = std::move(b);
}

void FillBeforeAll(ObjChange& oc, Boss* boss) {
    for (ImplementationID i : oc.fDB->PersistentImplementations(boss)) FillBefore(oc, i);
}

bool TakeAfterState(ObjChange& oc) {
    DataBase* db = oc.fDB;
    Boss* b = db->FindBoss(oc.fUID);
    oc.fExistsAfter = b != nullptr;
    // An object both created and deleted within the change leaves nothing to record.
    if (!oc.fExistedBefore && !oc.fExistsAfter) return false;
    if (b) {
        oc.fClassAfter = b->GetClass();
        auto take = [&](ImplementationID i) {
            oc.fAfter[i] = std::make_shared<const std::vector<uchar>>(db->StreamImplementation(b, i));
        };
        // A new or replaced object is rebuilt from nothing on redo, so it needs all its persistent
        // implementations; otherwise the touched ones are enough.
        if (!oc.fExistedBefore || oc.fReplaced) {
            for (ImplementationID i : db->PersistentImplementations(b)) take(i);
        } else {
            for (ImplementationID i : oc.fTouched) take(i);
        }
        // The after state becomes the committed one, from which the next change takes its before
        // state.
        for (const auto& a : oc.fAfter) db->SetCommittedBytes(oc.fUID, a.first, a.second);
    }
    return true;
}

bool RestoreChange(const ObjChange& oc, bool toBefore) {
    DataBase* db = oc.fDB;
    bool existsThen = toBefore ? oc.fExistedBefore : oc.fExistsAfter;
    // The object is taken to be at the opposite end of the change. Undoing a creation thus has
    // existsThen false and existsNow true, and deletes it.
    bool existsNow = toBefore ? oc.fExistsAfter : oc.fExistedBefore;
    ClassID cls = toBefore ? oc.fClassBefore : oc.fClassAfter;
    const auto& bytes = toBefore ? oc.fBefore : oc.fAfter;
    if (!existsThen) {
        if (existsNow) db->DeleteUID(oc.fUID);
        db->SetModified(kTrue);
        return true;
    }
    Boss* b = existsNow ? db->FindBoss(oc.fUID) : nullptr;
    // A replaced object may have another class, so it is deleted and made again under the same
    // UID.
    if (b && oc.fReplaced) {
        db->DeleteUID(oc.fUID);
        b = nullptr;
    }
    if (!b) {
        b = db->FindBoss(oc.fUID);  // should be gone; recreate
        if (!b) b = db->CreateWithUID(oc.fUID, cls);
        if (!b) return false;
    }
    for (const auto& e : bytes) {
        if (!e.second) continue;
        db->RestoreImplementation(b, e.first, *e.second);
        // Committing keeps the committed bytes in step with the restored state.
        db->CommitImplementation(b, e.first);
    }
    db->SetModified(kTrue);
    return true;
}

// The command's reference moves over, and the source is left null so that its destructor doesn't
// release it.
ChangeEntry::ChangeEntry(ChangeEntry&& o) noexcept
    : fOwn(o.fOwn), fCmd(std::exchange(o.fCmd, nullptr)), fName(std::move(o.fName)), fChanges(std::move(o.fChanges)),
      fDBs(std::move(o.fDBs)) {}

ChangeEntry& ChangeEntry::operator=(ChangeEntry&& o) noexcept {
    if (this != &o) {
        if (fCmd) fCmd->Release();
        fOwn = o.fOwn;
        fCmd = std::exchange(o.fCmd, nullptr);
        fName = std::move(o.fName);
        fChanges = std::move(o.fChanges);
        fDBs = std::move(o.fDBs);
    }
    return *this;
}

ChangeEntry::~ChangeEntry() {
    if (fCmd) fCmd->Release();
}

ErrorCode ReplayChanges(ChangeEntry& e, bool undo) {
    bool ok = true;
    if (undo) {
        // Undo goes backwards, so changes are taken back from the last to the first. RestoreChange
        // stands before "&& ok" so that one failure doesn't skip the remaining objects.
        for (auto it = e.fChanges.rbegin(); it != e.fChanges.rend(); ++it) ok = RestoreChange(*it, true) && ok;
    } else {
        for (ObjChange& oc : e.fChanges) ok = RestoreChange(oc, false) && ok;
    }
    return ok ? kSuccess : kFailure;
}

}  // namespace host
