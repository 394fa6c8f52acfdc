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
// counts as a change like ::Dirty. Changes made inside a sequence but outside
// any command are committed, not recorded. Undo and redo send no notifications.
// The notifications of a command are sent while it is being processed: what
// observers process inside them joins the same undo step, and the global
// error code set there lasts until that command returns.
//
// Document notifications: for every processed command whose database (its
// target, else its item list's, else its IUIDData's) has a root object with ISubject, that
// subject gets Change(0x1005, 0x1012, cmd) before Do and, when Do
// succeeded, Change(0x1006, 0x1012, cmd) after DoNotify.
//
// Reset on host shutdown (ShutdownHook) and through Reset().
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "commands/ICommand.h"
#include "commands/ICommandSequence.h"

namespace host {
class DataBase;
class Boss;

struct JournalEntry {
    enum Kind {
        kCommand,         // a processed command (fError: its result)
        kSequenceBegin,   // fDepth: nesting level
        kSequenceEnd,     // fName: the sequence's name
        kSequenceAbort,   // fName: the sequence's name
        kUndo,            // fName: the step's name
        kRedo,
        kErrorSet         // PMSetGlobalErrorCode: fError, fName: its first string
    };
    Kind fKind = kCommand;
    ClassID fClass = kInvalidClass;
    std::string fName;         // command name (UTF-8), sequence or step name
    IDataBase* fDataBase = nullptr;  // item list's database
    std::vector<UID> fItems;   // the item list when processing began
    std::vector<UID> fItemsAfter;  // the item list after Do
    std::string fData;         // the standard data on the command: "int=1 bool=0 uid=5 range=3,3,0 string=x"
    ErrorCode fError = kSuccess;
    int32 fDepth = 0;          // command nesting (1: top-level) or sequence level
};

class CommandProcessor {
public:
    static CommandProcessor& Get();

    // --- used by CmdUtils / ErrorUtils ---
    ICommand* CreateCommand(ClassID cls);
    ErrorCode ProcessCommand(ICommand* cmd);
    ICommandSequence* BeginSequence();
    ErrorCode EndSequence(ICommandSequence* seq);
    void AbortSequence(ICommandSequence* seq);
    void SetGlobalErrorCode(ErrorCode code, const PMString* s1 = nullptr);
    ErrorCode GetGlobalErrorCode() const { return fGlobalError; }

    // --- undo and redo ---
    bool CanUndo() const;
    bool CanRedo() const;
    // Take back / repeat the last top-level step. kFailure when there is none,
    // or while a command or sequence is open.
    ErrorCode Undo();
    ErrorCode Redo();
    int32 UndoDepth() const;
    int32 RedoDepth() const;
    // Names of the steps (the sequence's display name, or the single command's name).
    std::string UndoName() const;
    std::string RedoName() const;
    void ClearUndo();

    // --- state ---
    // Commands whose Do is running now (0 at idle).
    int32 ProcessingDepth() const { return static_cast<int32>(fFrames.size()); }
    // Sequences open now.
    int32 OpenSequenceCount() const { return static_cast<int32>(fSequences.size()); }
    bool IsIdle() const { return IsIdleNow(); }

    // --- journal ---
    const std::vector<JournalEntry>& Journal() const { return fJournal; }
    void ClearJournal() { fJournal.clear(); }
    // The processed commands of a class in the journal.
    int32 JournalCount(ClassID cls) const;

    // --- fault injection ---
    // By class here; by position (the k-th command, creation or sequence) in
    // commands/CommandFaults.h, cleared with these; objects that cannot be
    // made or lack an interface in object/ObjectFaults.h.
    // CreateCommand of the class gives nil: for the next `times` calls (-1: until cleared).
    void FailCreate(ClassID cls, int32 times = -1);
    // The next processed command of the class returns `error` (also set as
    // the global error code). runDo false: its Do is not run.
    void FailNextProcess(ClassID cls, ErrorCode error = kFailure, bool runDo = false);
    // The next `times` BeginCommandSequence calls give nil.
    void FailNextSequence(int32 times = 1);
    void ClearFaults();

    // --- counters ---
    struct Counters {
        int32 fCreated = 0, fCreateFailed = 0, fProcessed = 0, fFailed = 0;
        int32 fSequencesBegun = 0, fSequencesEnded = 0, fSequencesAborted = 0;
        int32 fUndos = 0, fRedos = 0, fNotifications = 0;
    };
    const Counters& GetCounters() const { return fCounters; }
    // Commands processed per class.
    int32 ProcessedCount(ClassID cls) const;

    // Drops everything: stacks, journal, faults, counters, the error code.
    void Reset();

    // Host-internal hooks (installed listeners of DataBase).
    void OnDirty(DataBase* db, Boss* boss, ImplementationID impl);
    void OnLifecycle(DataBase* db, UID uid, bool created);
    void OnDataBaseGone(DataBase* db);

    struct Step;
    struct Frame;
    class Sequence;

private:
    CommandProcessor();
    void BecomeIdleIfDone();
    void RollBack(size_t mark);
    void InstallListeners();
    bool IsIdleNow() const;
    // Commits what was marked dirty outside any command (the marking may come
    // before or after the change, so it is committed later: when the next
    // command starts, and after undo, redo and rollbacks).
    void FlushPending();
    void ReplayStep(Step& step, bool undo);

    std::vector<Frame*> fFrames;  // commands being processed, innermost last
    std::vector<Sequence*> fSequences;  // open sequences, innermost last
    std::unique_ptr<Step> fOpen;  // the step being recorded
    std::vector<std::unique_ptr<Step>> fUndo, fRedo;
    bool fReplaying = false;
    ErrorCode fGlobalError = kSuccess;
    std::vector<JournalEntry> fJournal;
    std::map<ClassID, int32> fFailCreate;
    struct Injected {
        ErrorCode fError;
        bool fRunDo;
    };
    std::map<ClassID, Injected> fFailProcess;
    int32 fFailSequence = 0;
    Counters fCounters;
    std::map<ClassID, int32> fProcessedPerClass;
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
