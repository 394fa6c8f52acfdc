#pragma once
// The stand-in's command processor: processing, the undo and redo stacks,
// command sequences, the global error code, the journal, fault injection and
// counters. CmdUtils and ErrorUtils are thin calls into it.
//
// Undo steps: a top-level command (outside any sequence and any other
// command) is one step; an outermost sequence is one step with everything
// processed inside it (nested sequences and commands processed inside a Do
// fold into it). Commands with undoability 0 are kept out of the step. A step
// with nothing recorded is not pushed. Recording a new step clears the redo stack.
//
// Automatic undo: every database keeps the last committed bytes of each
// persistent implementation (DataBase::CommittedBytes); what is marked dirty
// outside any command is committed when the next command starts (so a setter
// may call ::Dirty before or after it changes its value). For a command without
// its own undo, the first Dirty of an implementation during its Do keeps the
// committed bytes as before-state; objects created and deleted are kept
// whole; at the end of the command the after-state is taken and committed.
// Undo restores the before-states (in reverse order of the commands), redo the
// after-states. DataBase::RestoreImplementation on an object of a database
// counts as a change like ::Dirty. Changes made outside any command while a
// step is being recorded (inside a sequence, or in a command's notification;
// a utility that makes a colour, say) are recorded too, one change per
// object for the whole step: its state before the first such change, and
// after it at the end of the step; a command of the step that changes the
// object takes the change over. Such an object is committed only then, not
// at each command's start, so a list that grows outside commands costs one
// copy per step rather than one per command.
// Undo and redo send no notifications.
// The notifications of a command are sent while it is being processed: what
// observers process inside them joins the same undo step, and the global
// error code set there lasts until that command returns.
//
// Document notifications: for every processed command whose database (its
// target, else its item list's, else its IUIDData's) has a root object with ISubject, that
// subject gets Change(kBeforeDoMessage, IID_IDOCUMENT_COMMAND_PROTOCOL, cmd) before Do and, when Do
// succeeded, Change(kAfterDoMessage, IID_IDOCUMENT_COMMAND_PROTOCOL, cmd) after DoNotify.
//
// Redo (and undo) report what fails on the way: kFailure when an object
// could not be made again, or the error code that a command's own Redo, or a
// command processed inside it, sets; the step moves to the other stack all the same.
//
// The processor's parts, each in its own file: the change records and their
// replay (CommandChanges.h), the undo history with its step limit and the
// sequences it retires (UndoHistory.h), the journal and counters, a listener
// (CommandJournal.h, CommandListener.h), and fault injection, a test hook
// (CommandFaults.h). This file processes commands and sequences and keeps
// the global error code.
//
// Reset on host shutdown (ShutdownHook) and through Reset().
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "commands/CommandFaults.h"
#include "commands/CommandJournal.h"
#include "commands/CommandListener.h"
#include "commands/ICommand.h"
#include "commands/ICommandSequence.h"
#include "commands/UndoHistory.h"

namespace host {
class DataBase;
class Boss;

class CommandProcessor {
public:
    static CommandProcessor& Get();

    // --- used by CmdUtils / ErrorUtils ---
    ICommand* CreateCommand(ClassID cls);
    [[nodiscard]] ErrorCode ProcessCommand(ICommand* cmd);
    ICommandSequence* BeginSequence();
    [[nodiscard]] ErrorCode EndSequence(ICommandSequence* seq);
    void AbortSequence(ICommandSequence* seq);
    void SetGlobalErrorCode(ErrorCode code, const PMString* s1 = nullptr);
    ErrorCode GetGlobalErrorCode() const { return fGlobalError; }

    // --- undo and redo ---
    bool CanUndo() const;
    bool CanRedo() const;
    // Take back / repeat the last top-level step. kFailure when there is none,
    // or while a command or sequence is open.
    [[nodiscard]] ErrorCode Undo();
    [[nodiscard]] ErrorCode Redo();
    int32 UndoDepth() const;
    int32 RedoDepth() const;
    // Names of the steps (the sequence's display name, or the single command's name).
    std::string UndoName() const;
    std::string RedoName() const;
    void ClearUndo();
    // Bytes of object states the undo and redo stacks keep (for tests and
    // measurements).
    size_t UndoStateBytes() const { return fHistory.StateBytes(); }

    // --- state ---
    // Sequences open now.
    int32 OpenSequenceCount() const { return static_cast<int32>(fSequences.size()); }
    bool IsIdle() const { return IsIdleNow(); }

    // Steps kept on the undo stack (UndoHistory::kDefaultLimit at start; 0: no limit).
    void SetUndoLimit(int32 steps) { fHistory.SetLimit(steps); }
    // Closed sequences still kept (see UndoHistory::Retire).
    int32 RetiredSequenceCount() const { return fHistory.RetiredCount(); }

    // --- journal ---
    // The last entries (CommandJournal::kDefaultLimit unless set; 0: all).
    const std::deque<JournalEntry>& Journal() const { return fJournal.Entries(); }
    void ClearJournal() { fJournal.Clear(); }
    void SetJournalLimit(size_t entries) { fJournal.SetLimit(entries); }
    size_t JournalLimit() const { return fJournal.Limit(); }
    // The processed commands of a class in the journal.
    int32 JournalCount(ClassID cls) const { return fJournal.Count(cls); }

    // --- fault injection ---
    // By class here; by position (the k-th command, creation or sequence) in
    // commands/CommandFaults.h, cleared with these; objects that cannot be
    // made or lack an interface in object/ObjectFaults.h.
    // CreateCommand of the class gives nil: for the next `times` calls (-1: until cleared).
    void FailCreate(ClassID cls, int32 times = -1) { fFaults.FailCreate(cls, times); }
    // The next processed command of the class returns `error` (also set as
    // the global error code). runDo false: its Do is not run.
    void FailNextProcess(ClassID cls, ErrorCode error = kFailure, bool runDo = false) {
        fFaults.FailNextProcess(cls, error, runDo);
    }
    // The next `times` BeginCommandSequence calls give nil.
    void FailNextSequence(int32 times = 1) { fFaults.FailNextSequence(times); }
    void ClearFaults() { fFaults.Clear(); }
    CommandFaults& Faults() { return fFaults; }

    // --- counters ---
    using Counters = CommandCounters;
    const Counters& GetCounters() const { return fJournal.Counters(); }
    // Commands processed per class.
    int32 ProcessedCount(ClassID cls) const { return fJournal.ProcessedCount(cls); }

    // --- listeners (the journal first, then the added ones in order) ---
    void AddListener(CommandListener* listener);
    void RemoveListener(CommandListener* listener);

    // Drops everything: stacks, journal, faults, counters, the error code.
    void Reset();

    // Host-internal hooks (installed listeners of DataBase).
    void OnDirty(DataBase* db, Boss* boss, ImplementationID impl);
    void OnLifecycle(DataBase* db, UID uid, bool created);
    void OnDataBaseGone(DataBase* db);

    using Step = UndoStep;
    struct Frame;
    using Sequence = CommandSequenceImpl;

private:
    CommandProcessor();
    void BecomeIdleIfDone();
    // Where the innermost open sequence began in the open step: entries
    // before it are not changed, so that aborting the sequence takes back
    // exactly what it recorded.
    size_t SequenceFloor() const { return fSequences.empty() ? 0 : fSequences.back()->fMark; }
    void RollBack(size_t mark);
    void InstallListeners();
    bool IsIdleNow() const;
    // Commits what was marked dirty outside any command (the marking may come
    // before or after the change, so it is committed later: when the next
    // command starts, and after undo, redo and rollbacks).
    void FlushPending();
    // Undoes the last step onto the redo stack, or redoes the last undone one.
    ErrorCode MoveStep(bool undo);
    // Changes outside any command are recorded while a step is being recorded.
    bool RecordsLoose() const;
    // A command that changes an object changed outside any command takes
    // that change over: its before-state is the one the object had then.
    void TakeOverLoose(Frame& frame, DataBase* db, UID uid);
    // Every such change, closed with its current state.
    void SealAllLoose();
    // Undoes or redoes a step: the first failure on the way, else kSuccess.
    ErrorCode ReplayStep(Step& step, bool undo);
    // One entry; a command with its own undo runs its Undo or Redo.
    ErrorCode ReplayOne(ChangeEntry& e, bool undo);
    // Runs a command processed during undo or redo: nothing is recorded.
    ErrorCode ProcessDuringReplay(ICommand* cmd, Command* c);
    // The after-states of what the command changed, committed, as an entry.
    ChangeEntry TakeChanges(Frame& frame, const std::string& name);
    // The entry of a command with its own undo: the command itself.
    static ChangeEntry OwnUndoEntry(ICommand* cmd, const std::string& name);
    void SendDocumentNotification(IDataBase* db, ClassID change, ICommand* cmd);
    template <typename F>
    void Tell(F f) {
        f(&fJournal);
        for (CommandListener* l : fListeners) f(l);
    }

    std::vector<Frame*> fFrames;  // commands being processed, innermost last
    std::unique_ptr<Frame> fLoose;  // changes outside any command in the open step
    std::vector<Sequence*> fSequences;  // open sequences, innermost last
    UndoHistory fHistory;
    bool fReplaying = false;
    int32 fBusyDepth = 0;  // commands being processed, replayed ones included
    ErrorCode fGlobalError = kSuccess;
    CommandJournal fJournal;
    std::vector<CommandListener*> fListeners;
    CommandFaults fFaults;
    bool fListenersInstalled = false;
    struct PendingKey {
        DataBase* fDB;
        UID fUID;
        ImplementationID fImpl;
        bool operator<(const PendingKey& o) const {
            if (fDB != o.fDB) return fDB < o.fDB;
            if (fUID != o.fUID) return fUID < o.fUID;
            return fImpl < o.fImpl;
        }
    };
    std::vector<PendingKey> fPendingOrder;
    std::map<PendingKey, bool> fPending;
};
}  // namespace host
