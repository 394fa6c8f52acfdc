#pragma once
// The undo history of the command processor (host-internal): the step being
// recorded, the undo and redo stacks with a limit on the number of steps
// kept, and the command sequences, which mark where in the open step they
// began and are retired (kept a while, then freed) once closed.
#include <deque>
#include <map>
#include <utility>
#include <memory>
#include <string>
#include <vector>

#include "base/PMString.h"
#include "commands/CommandChanges.h"
#include "commands/ICommandSequence.h"

namespace host {
class DataBase;

// One undo step: a top-level command or an outermost sequence.
struct UndoStep {
    std::string fName;
    // A deque: a step of many commands grows without copying what it holds
    // and without a doubled block at its peak.
    std::deque<ChangeEntry> fEntries;
    bool Touches(DataBase* db) const;
};

// A command sequence as CmdUtils hands it out. It is not reference counted:
// the history owns it.
class CommandSequenceImpl final : public ICommandSequence {
public:
    IPMUnknown* QueryInterface(PMIID iid) const override;
    void AddRef() const override {}
    void Release() const override {}
    void SetName(const PMString& name) override { fName = name; }
    PMString GetName() const override { return fName; }
    PMString GetDisplayName() const override;
    int32 GetNestingLevel() const override { return fLevel; }

    PMString fName;
    int32 fLevel = 1;
    size_t fMark = 0;  // entries of the open step before the sequence began
    bool fOpen = true;
};

class UndoHistory {
public:
    // Steps kept on the undo stack when no limit is set.
    static constexpr int32 kDefaultLimit = 1000;

    // The step being recorded, made when there is none.
    UndoStep& Open();
    // Adds a command's object changes to the open step. When the step's last
    // entry is object changes too, at or after `floor` (where the innermost
    // open sequence began), the new changes fold into it: per object the
    // state before the first of them and after the last, so that an object
    // that many commands of a step change is kept twice, not twice per
    // command. An object made or deleted again in between keeps its own
    // entry. Undo and redo give the same states either way.
    void AddChanges(ChangeEntry&& entry, size_t floor);
    // Entries were taken off the open step (rolled back or forgotten).
    void EntriesRemoved() { fFoldable = false; }
    UndoStep* OpenStep() const { return fOpen.get(); }
    // Ends the open step: it goes on the undo stack when it recorded
    // something (clearing the redo stack; the oldest steps over the limit
    // go), else it is dropped.
    void CloseOpen();

    bool HasUndo() const { return !fUndo.empty(); }
    bool HasRedo() const { return !fRedo.empty(); }
    int32 UndoDepth() const { return static_cast<int32>(fUndo.size()); }
    int32 RedoDepth() const { return static_cast<int32>(fRedo.size()); }
    std::string UndoName() const { return fUndo.empty() ? std::string() : fUndo.back()->fName; }
    std::string RedoName() const { return fRedo.empty() ? std::string() : fRedo.back()->fName; }
    std::unique_ptr<UndoStep> TakeUndo();
    std::unique_ptr<UndoStep> TakeRedo();
    // Puts an undone step on the redo stack, a redone one back on the undo stack.
    void PushRedo(std::unique_ptr<UndoStep> step) { fRedo.push_back(std::move(step)); }
    void PushUndo(std::unique_ptr<UndoStep> step);
    void ClearStacks();
    // Bytes of object states the undo and redo stacks hold.
    size_t StateBytes() const;

    // 0 or less: no limit.
    void SetLimit(int32 steps);

    // A new sequence, owned by the history until it is retired and freed.
    CommandSequenceImpl* NewSequence();
    // A closed sequence: kept for a while, so that a caller that still holds
    // it finds it closed rather than freed, then freed.
    void Retire(CommandSequenceImpl* seq);
    int32 RetiredCount() const { return static_cast<int32>(fRetired.size()); }

    // Forgets what touches a database that goes away: its steps, and its
    // entries of the open step.
    void ForgetDataBase(DataBase* db);
    void Reset();

private:
    void TrimToLimit();

    // Whether the open step's last entry can take more changes, and where
    // its objects are in it.
    bool fFoldable = false;
    std::map<std::pair<DataBase*, UID>, size_t> fLastObjects;
    std::unique_ptr<UndoStep> fOpen;
    std::vector<std::unique_ptr<UndoStep>> fUndo, fRedo;
    int32 fLimit = kDefaultLimit;
    std::vector<std::unique_ptr<CommandSequenceImpl>> fLive;
    std::deque<std::unique_ptr<CommandSequenceImpl>> fRetired;
};
}  // namespace host
