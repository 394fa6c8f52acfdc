#pragma once
// What commands did to the objects of a database, as the undo history keeps
// it, and putting it back (host-internal). A command's change to one object
// holds the object's committed bytes before and after, per persistent
// implementation it touched, and whether the object was made or deleted.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/HostTypes.h"
#include "base/UID.h"
#include "commands/ImplStates.h"
#include "object/DataBase.h"

class ICommand;

namespace host {
class Boss;
class DataBase;

// What one command did to one object.
struct ObjChange {
    DataBase* fDB = nullptr;
    UID fUID = kInvalidUID;
    bool fExistedBefore = true;
    bool fExistsAfter = true;
    bool fReplaced = false;  // deleted and created again under the same UID
    ClassID fClassBefore = kInvalidClass;
    ClassID fClassAfter = kInvalidClass;
    ImplSet fTouched;
    ImplMap<StateBytes> fBefore, fAfter;
};

// Keeps the implementation's committed bytes as the before-state, once.
void FillBefore(ObjChange& oc, ImplementationID impl);
// The same for every persistent implementation of the object.
void FillBeforeAll(ObjChange& oc, Boss* boss);
// Takes the after-states of an object the command changed and commits them.
// False when the object neither existed before nor exists now (nothing to keep).
bool TakeAfterState(ObjChange& oc);
// Puts the object back as it was before (toBefore) or after the command.
// False when the object could not be made again.
bool RestoreChange(const ObjChange& oc, bool toBefore);

// One command's part of an undo step: either its object changes, or, for a
// command with its own undo, the command itself (referenced).
struct ChangeEntry {
    bool fOwn = false;
    ICommand* fCmd = nullptr;
    std::string fName;
    std::vector<ObjChange> fChanges;
    std::set<DataBase*> fDBs;

    ChangeEntry() = default;
    ChangeEntry(ChangeEntry&& o) noexcept;
    ChangeEntry& operator=(ChangeEntry&& o) noexcept;
    ChangeEntry(const ChangeEntry&) = delete;
    ChangeEntry& operator=(const ChangeEntry&) = delete;
    ~ChangeEntry();
};

// Undoes (in reverse order) or redoes the object changes of an entry; an
// entry of a command with its own undo is left to the processor. kFailure
// when an object could not be made again.
ErrorCode ReplayChanges(ChangeEntry& e, bool undo);
}  // namespace host
