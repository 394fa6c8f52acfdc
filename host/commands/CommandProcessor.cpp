/*
 * Runs commands, records what they change object by object, and builds undo steps from that, which
 * can be rolled back, undone or redone. Database listeners report each change; it is noted in the
 * innermost running command's frame, or in the loose frame when a step is in progress but no frame
 * is open. After Do the frame's changes become an entry of the open step in fHistory, which closes
 * when no command or sequence is left. While fReplaying is set nothing is recorded, and
 * FlushPending commits the changed bytes afterwards. Undo and Redo work only when the processor is
 * idle.
 */
#include "commands/CommandProcessor.h"

#include <algorithm>

#include "application/HostSetup.h"
#include "commands/Command.h"
#include "commands/ISubject.h"
#include "commands/IUIDData.h"
#include "ids/HostClassIDs.h"
#include "object/Boss.h"
#include "object/DataBase.h"
#include "object/InterfacePtr.h"
#include "object/ObjectUtils.h"

namespace host {

// A command being processed: the changes it makes, and the error code set meanwhile.
struct CommandProcessor::Frame {
    ICommand* fCmd = nullptr;
    Command* fImpl = nullptr;
    // SetGlobalErrorCode writes this in each open frame; it becomes the command's result after Do.
    ErrorCode fError = kSuccess;
    std::vector<ObjChange> fChanges;
    // Gives the object's slot in fChanges, so later changes to the same object join its first
    // record and keep the first before-state.
    std::map<std::pair<DataBase*, UID>, size_t> fIndex;

    // Finds the object's record or appends one; isNew tells the caller to fill in what was there
    // before. The reference holds only until another object is added, since the vector may then
    // move its elements.
    ObjChange& Get(DataBase* db, UID uid, bool* isNew) {
        auto key = std::make_pair(db, uid);
        auto it = fIndex.find(key);
        if (it != fIndex.end()) {
            *isNew = false;
            return fChanges[it->second];
        }
        *isNew = true;
        fIndex[key] = fChanges.size();
        fChanges.emplace_back();
        ObjChange& oc = fChanges.back();
        oc.fDB = db;
        oc.fUID = uid;
        return oc;
    }
    bool Has(DataBase* db, UID uid) const { return fIndex.count(std::make_pair(db, uid)) != 0; }
    // Moves one object's change to another frame (its slot here stays, empty).
    bool MoveTo(Frame& other, DataBase* db, UID uid) {
        auto it = fIndex.find(std::make_pair(db, uid));
        // Refused when the other frame already has a record for the object, because a frame keeps
        // one per object.
        if (it == fIndex.end() || other.Has(db, uid)) return false;
        other.fIndex[it->first] = other.fChanges.size();
        other.fChanges.push_back(std::move(fChanges[it->second]));
        // A null database marks the slot as empty. Erasing it instead would shift the positions
        // that fIndex holds for the slots behind it.
        fChanges[it->second].fDB = nullptr;
        fIndex.erase(it);
        return true;
    }
};

namespace {
// Notes a change of one persistent implementation (kInvalidImpl: all) of an object.
void NoteDirty(CommandProcessor::Frame& f, DataBase* db, Boss* boss, ImplementationID impl) {
    bool isNew = false;
    ObjChange& oc = f.Get(db, boss->GetUID(), &isNew);
    // A first record made by a change means the object was there before. A record that
    // NoteLifecycle began keeps what that noted, such as an object made by this very command.
    if (isNew) {
        oc.fExistedBefore = true;
        oc.fClassBefore = boss->GetClass();
    }
    if (impl == kInvalidImpl) {
        for (ImplementationID i : db->PersistentImplementations(boss)) {
            FillBefore(oc, i);
            oc.fTouched.insert(i);
        }
    } else {
        // The before-state is read from the committed bytes, so this has to happen before anything
        // commits the new ones.
        FillBefore(oc, impl);
        oc.fTouched.insert(impl);
    }
}

void NoteLifecycle(CommandProcessor::Frame& f, DataBase* db, UID uid, bool created) {
    bool isNew = false;
    ObjChange& oc = f.Get(db, uid, &isNew);
    if (created) {
        // A first record means the object is new. If the record says it existed before, it was
        // deleted and is now made again, hence replaced. An object made, deleted and made again by
        // one command falls in neither case and stays simply new.
        if (isNew) oc.fExistedBefore = false;
        else if (oc.fExistedBefore) oc.fReplaced = true;
        oc.fExistsAfter = true;
    } else {
        Boss* b = db->FindBoss(uid);
        if (isNew) {
            oc.fExistedBefore = true;
            // When the database finds no boss for the UID, it can still be asked for the class by
            // UID.
            oc.fClassBefore = b ? b->GetClass() : db->GetClass(uid);
        }
        // Undo needs the full state to make the object again, not just the parts touched so far.
        // An object the command made has no before-state, and the bytes of a replaced one belong
        // to its successor.
        if (oc.fExistedBefore && !oc.fReplaced && b) FillBeforeAll(oc, b);
        oc.fExistsAfter = false;
    }
}
}  // namespace

namespace {
// The database a command acts on: its target, else its item list's, else its UID data's.
IDataBase* CommandDataBase(ICommand* cmd) {
    if (IDataBase* t = cmd->GetTarget()) return t;
    if (const UIDList* l = cmd->GetItemList())
        if (l->GetDataBase()) return l->GetDataBase();
    if (InterfacePtr<IUIDData> d(cmd, IID_IUIDDATA); d) return d->GetItemDataBase();
    return nullptr;
}

ShutdownHook gProcessorShutdown([] { CommandProcessor::Get().Reset(); });
}  // namespace

CommandProcessor& CommandProcessor::Get() {
    static CommandProcessor* p = new CommandProcessor();  // never destroyed: databases may outlive statics
    return *p;
}

CommandProcessor::CommandProcessor() : fLoose(std::make_unique<Frame>()) { InstallListeners(); }

namespace {
// Installs the listeners when the host library loads, so the committed bytes
// stay current from the first object on.
struct ListenerInstaller {
    ListenerInstaller() { CommandProcessor::Get(); }
} gListenerInstaller;
}  // namespace

void CommandProcessor::InstallListeners() {
    if (fListenersInstalled) return;
    fListenersInstalled = true;
    SetDirtyListener([this](DataBase* db, Boss* boss, ImplementationID impl) { OnDirty(db, boss, impl); });
    SetLifecycleListener([this](DataBase* db, UID uid, bool created) { OnLifecycle(db, uid, created); });
    SetDataBaseGoneListener([this](DataBase* db) { OnDataBaseGone(db); });
}

void CommandProcessor::AddListener(CommandListener* listener) {
    // Null and a listener already in the list are ignored, so one removal is enough however often
    // it was added.
    if (listener && std::find(fListeners.begin(), fListeners.end(), listener) == fListeners.end())
        fListeners.push_back(listener);
}

void CommandProcessor::RemoveListener(CommandListener* listener) {
    fListeners.erase(std::remove(fListeners.begin(), fListeners.end(), listener), fListeners.end());
}

// ---------------------------------------------------------------------------
// Recording what commands change

void CommandProcessor::OnDirty(DataBase* db, Boss* boss, ImplementationID impl) {
    if (!db || !boss) return;
    // An object still being built (not yet in its database): its creation is
    // recorded when the database takes it.
    if (db->FindBoss(boss->GetUID()) != boss) return;
    if (fReplaying || fFrames.empty()) {
        if (RecordsLoose()) NoteDirty(*fLoose, db, boss, impl);
        PendingKey k{db, boss->GetUID(), impl};
        // The map filters out repeats, while the vector keeps the order of first change for the
        // commits.
        if (!fPending.count(k)) {
            fPending[k] = true;
            fPendingOrder.push_back(k);
        }
        return;
    }
    // The loose record goes over first, with its older before-state; NoteDirty then finds it and
    // adds to it instead of starting a second one.
    TakeOverLoose(*fFrames.back(), db, boss->GetUID());
    NoteDirty(*fFrames.back(), db, boss, impl);
}

void CommandProcessor::FlushPending() {
    if (fPendingOrder.empty()) return;
    std::vector<PendingKey> keys;
    // Emptied before the loop, so a change reported during a commit goes into a fresh queue and
    // not into the one being walked.
    keys.swap(fPendingOrder);
    fPending.clear();
    for (const PendingKey& k : keys) {
        // An object changed outside any command in the open step is committed
        // when its change is taken: by the step's end, or by the command that
        // changes it next, which takes the change over with its before-state.
        if (fLoose->Has(k.fDB, k.fUID)) continue;
        // The object may have been deleted since it was queued, and then there is nothing to
        // commit.
        if (Boss* b = k.fDB->FindBoss(k.fUID)) k.fDB->CommitImplementation(b, k.fImpl);
    }
}

void CommandProcessor::OnLifecycle(DataBase* db, UID uid, bool created) {
    // A replay makes and deletes objects to restore them; noting that would record the undo itself
    // as a new change.
    if (!db || fReplaying) return;
    if (fFrames.empty()) {
        if (RecordsLoose()) NoteLifecycle(*fLoose, db, uid, created);
        return;
    }
    TakeOverLoose(*fFrames.back(), db, uid);
    NoteLifecycle(*fFrames.back(), db, uid, created);
}

bool CommandProcessor::RecordsLoose() const {
    // True in the gaps of a step: between the commands of a sequence, or during notifications sent
    // around a command's Do. When idle there is no step to record into, so a change is just queued
    // for commit.
    return !fReplaying && fFrames.empty() && (fBusyDepth > 0 || !fSequences.empty());
}

void CommandProcessor::TakeOverLoose(Frame& frame, DataBase* db, UID uid) {
    if (fLoose->fIndex.empty()) return;
    // Only a command whose object changes are recorded can carry the change;
    // for any other the step's end takes it, with the command's part in it.
    Command* c = frame.fImpl;
    if (!c || c->HasOwnUndo() || c->GetUndoability() == ICommand::kUndoNotRequired) return;
    fLoose->MoveTo(frame, db, uid);
}

void CommandProcessor::SealAllLoose() {
    if (fLoose->fChanges.empty()) return;
    std::unique_ptr<Frame> loose = std::move(fLoose);
    fLoose = std::make_unique<Frame>();
    auto& changes = loose->fChanges;
    // Drops the slots MoveTo left empty; those changes now belong to a command's frame.
    changes.erase(std::remove_if(changes.begin(), changes.end(), [](const ObjChange& c) { return !c.fDB; }),
                  changes.end());
    ChangeEntry entry = TakeChanges(*loose, std::string());
    if (!entry.fChanges.empty()) fHistory.AddChanges(std::move(entry), SequenceFloor());
}

void CommandProcessor::OnDataBaseGone(DataBase* db) {
    // The queue and its filter map must lose the same keys. One left in the queue would make
    // FlushPending use a database that is gone, and one left in the map would keep a later change
    // from being queued.
    fPendingOrder.erase(std::remove_if(fPendingOrder.begin(), fPendingOrder.end(),
                                       [db](const PendingKey& k) { return k.fDB == db; }),
                        fPendingOrder.end());
    for (auto it = fPending.begin(); it != fPending.end();) {
        if (it->first.fDB == db) it = fPending.erase(it);
        else ++it;
    }
    // A copy, so the loose frame can go through the same loop without entering the stack of
    // running commands.
    std::vector<Frame*> frames = fFrames;
    frames.push_back(fLoose.get());
    for (Frame* f : frames) {
        f->fChanges.erase(std::remove_if(f->fChanges.begin(), f->fChanges.end(),
                                         [db](const ObjChange& c) { return c.fDB == db || !c.fDB; }),
                          f->fChanges.end());
        // Removal shifts the slots behind it, so the index is rebuilt from the new positions: of
        // changes A, B and C, losing B moves C from slot 2 to slot 1.
        f->fIndex.clear();
        for (size_t i = 0; i < f->fChanges.size(); ++i) f->fIndex[{f->fChanges[i].fDB, f->fChanges[i].fUID}] = i;
    }
    fHistory.ForgetDataBase(db);
}

ChangeEntry CommandProcessor::TakeChanges(Frame& frame, const std::string& name) {
    ChangeEntry entry;
    entry.fName = name;
    for (ObjChange& oc : frame.fChanges) {
        // False for an object both made and deleted within the frame: neither undo nor redo has
        // anything to restore.
        if (!TakeAfterState(oc)) continue;
        entry.fDBs.insert(oc.fDB);
        entry.fChanges.push_back(std::move(oc));
    }
    return entry;
}

ChangeEntry CommandProcessor::OwnUndoEntry(ICommand* cmd, const std::string& name) {
    ChangeEntry own;
    own.fOwn = true;
    own.fName = name;
    own.fCmd = cmd;
    // The entry refers to the command after ProcessCommand has returned, so it takes a reference
    // of its own.
    cmd->AddRef();
    // No object changes are kept in this entry, so the databases it concerns are taken from the
    // command's item list and target.
    if (const UIDList* l = cmd->GetItemList())
        if (auto* d = dynamic_cast<DataBase*>(l->GetDataBase())) own.fDBs.insert(d);
    if (auto* d = dynamic_cast<DataBase*>(cmd->GetTarget())) own.fDBs.insert(d);
    return own;
}

// ---------------------------------------------------------------------------
// Commands

ICommand* CommandProcessor::CreateCommand(ClassID cls) {
    // Asked before anything is made, so an injected failure leaves no object behind, and listeners
    // hear of it like a real one.
    if (fFaults.TakeCreateFault(cls)) {
        Tell([&](CommandListener* l) { l->OnCreate(cls, false); });
        return nullptr;
    }
    IPMUnknown* obj = ::CreateObject(cls, IID_ICOMMAND);
    Tell([&](CommandListener* l) { l->OnCreate(cls, obj != nullptr); });
    return static_cast<ICommand*>(obj);
}

void CommandProcessor::SendDocumentNotification(IDataBase* db, ClassID change, ICommand* cmd) {
    // The subject sits on the database's root object. Without a database, a root or a subject
    // there, nothing is sent and no notification is counted.
    if (!db) return;
    UID root = db->GetRootUID();
    if (root == kInvalidUID) return;
    InterfacePtr<ISubject> subject(db, root, IID_ISUBJECT);
    if (!subject) return;
    Tell([](CommandListener* l) { l->OnNotification(); });
    subject->Change(change, IID_IDOCUMENT_COMMAND_PROTOCOL, static_cast<IPMUnknown*>(cmd));
}

ErrorCode CommandProcessor::ProcessDuringReplay(ICommand* cmd, Command* c) {
    ++fBusyDepth;
    // The frame is here to catch the error code. With fReplaying set, changes go to the pending
    // queue instead, and the replay commits them at its end.
    Frame frame;
    frame.fCmd = cmd;
    frame.fImpl = c;
    fFrames.push_back(&frame);
    c->Do();
    if (frame.fError == kSuccess) c->DoNotify();
    fFrames.pop_back();
    --fBusyDepth;
    c->fError = frame.fError;
    c->fState = ICommand::kDone;
    return frame.fError;
}

ErrorCode CommandProcessor::ProcessCommand(ICommand* cmd) {
    if (!cmd) return kFailure;
    Command* c = cmd->GetCommandImpl();
    if (!c) return kFailure;
    InterfacePtr<ICommand> keep(cmd, IID_ICOMMAND);  // alive until we return
    ClassID cls = ::GetClass(cmd);
    const std::string name = cmd->GetName().GetUTF8String();
    Tell([&](CommandListener* l) { l->OnProcessBegin(cmd, cls, fBusyDepth + 1); });

    // During undo or redo (an own Undo processing commands): run, record nothing.
    if (fReplaying) {
        ErrorCode err = ProcessDuringReplay(cmd, c);
        Tell([&](CommandListener* l) { l->OnProcessEnd(cmd, err); });
        return err;
    }

    // Raised before the first notification, so a command processed by one of its observers does
    // not find the processor idle and close the step.
    ++fBusyDepth;
    CommandFaults::ProcessFault fault;
    const bool injected = fFaults.TakeProcessFault(cls, &fault);
    const bool skipDo = injected && !fault.fRunDo;

    ErrorCode err = kSuccess;
    IDataBase* notifyDB = CommandDataBase(cmd);
    if (skipDo) {
        err = fault.fError;
        // No frame has been pushed for this command, so the code reaches the enclosing commands
        // and the global value, and err carries it to the caller.
        SetGlobalErrorCode(err);
    } else {
        SendDocumentNotification(notifyDB, kBeforeDoMessage, cmd);
        Frame frame;
        frame.fCmd = cmd;
        frame.fImpl = c;
        // With no outer command running, changes made while idle are committed now; otherwise they
        // would be missing from this command's before-states and undone along with it.
        if (fFrames.empty()) FlushPending();
        fFrames.push_back(&frame);
        c->Do();
        // Set after Do, so that no code set by Do can replace it, and while the frame is still on
        // the stack to receive it.
        if (injected) SetGlobalErrorCode(fault.fError);
        err = frame.fError;
        // The frame is still pushed, so changes made during DoNotify are recorded as the command's
        // own.
        if (err == kSuccess) c->DoNotify();
        fFrames.pop_back();

        // The after-states, committed; the step records them, or the command itself.
        ChangeEntry entry = TakeChanges(frame, name);
        // TakeChanges has run even for a command that needs no undo, because it also commits the
        // bytes from which the next before-states are read.
        if (c->GetUndoability() != ICommand::kUndoNotRequired) {
            UndoStep& step = fHistory.Open();
            if (c->HasOwnUndo()) {
                // The command restores things itself, so the entry holds the command, and the
                // object changes collected above are let go.
                step.fEntries.push_back(OwnUndoEntry(cmd, name));
                fHistory.EntriesRemoved();  // the last entry is no longer object changes
            } else if (!entry.fChanges.empty()) {
                fHistory.AddChanges(std::move(entry), SequenceFloor());
            }
        }
    }

    c->fError = err;
    c->fState = ICommand::kDone;
    Tell([&](CommandListener* l) { l->OnProcessEnd(cmd, err); });

    if (err == kSuccess && !skipDo) {
        // Do may have given the command its target or item list, so a database not known before is
        // looked up again.
        if (!notifyDB) notifyDB = CommandDataBase(cmd);
        SendDocumentNotification(notifyDB, kAfterDoMessage, cmd);
    }

    // Lowered after the last notification, so commands its observers process still join this step.
    --fBusyDepth;
    UndoStep* open = fHistory.OpenStep();
    // Names the step after a top-level command run outside a sequence; a name already given stays.
    if (fBusyDepth == 0 && fSequences.empty() && open && open->fName.empty()) open->fName = name;
    BecomeIdleIfDone();
    return err;
}

void CommandProcessor::SetGlobalErrorCode(ErrorCode code, const PMString* s1) {
    fGlobalError = code;
    // An error in a nested command thus fails the enclosing ones too, unless one of them sets
    // kSuccess again, which clears it in all open frames.
    for (Frame* f : fFrames) f->fError = code;
    Tell([&](CommandListener* l) { l->OnErrorSet(code, s1, fBusyDepth); });
}

void CommandProcessor::BecomeIdleIfDone() {
    // Loose changes must enter the step before CloseOpen ends it. The error code stays readable
    // until the outermost command or sequence is done, and is cleared here.
    if (fBusyDepth != 0 || !fSequences.empty()) return;
    SealAllLoose();
    fHistory.CloseOpen();
    fGlobalError = kSuccess;
}

// ---------------------------------------------------------------------------
// Sequences

ICommandSequence* CommandProcessor::BeginSequence() {
    if (fFaults.TakeSequenceFault()) return nullptr;
    // What was changed outside any command so far lies before the sequence:
    // committed when idle, or recorded before the sequence's mark.
    if (fFrames.empty() && fBusyDepth == 0 && fSequences.empty()) FlushPending();
    SealAllLoose();
    UndoStep& step = fHistory.Open();
    Sequence* s = fHistory.NewSequence();
    s->fLevel = static_cast<int32>(fSequences.size()) + 1;
    // Remembers how many entries the step held: with 2 there already, an abort removes entries
    // until 2 are left.
    s->fMark = step.fEntries.size();
    fSequences.push_back(s);
    Tell([&](CommandListener* l) { l->OnSequenceBegin(s->fLevel); });
    return s;
}

namespace {
CommandProcessor::Sequence* AsSeq(ICommandSequence* s) { return static_cast<CommandProcessor::Sequence*>(s); }
}  // namespace

ErrorCode CommandProcessor::EndSequence(ICommandSequence* seq) {
    auto it = std::find(fSequences.begin(), fSequences.end(), AsSeq(seq));
    if (!seq || it == fSequences.end()) return kFailure;
    // Sequences still open inside this one end with it, innermost first. With levels 1, 2 and 3
    // open, ending level 2 closes 3, then 2, and leaves 1.
    while (!fSequences.empty()) {
        Sequence* top = fSequences.back();
        fSequences.pop_back();
        // Name and level are read before Retire gives the sequence up, as the listeners and the
        // step need them afterwards.
        const std::string name = top->GetDisplayName().GetUTF8String();
        const int32 level = top->fLevel;
        fHistory.Retire(top);
        Tell([&](CommandListener* l) { l->OnSequenceClose(name, level, false); });
        UndoStep* open = fHistory.OpenStep();
        if (fSequences.empty() && fBusyDepth == 0 && open) open->fName = name;
        if (top == seq) break;
    }
    BecomeIdleIfDone();
    return kSuccess;
}

void CommandProcessor::AbortSequence(ICommandSequence* seq) {
    auto it = std::find(fSequences.begin(), fSequences.end(), AsSeq(seq));
    if (!seq || it == fSequences.end()) return;
    Sequence* s = AsSeq(seq);
    // Puts loose changes into the step behind the mark, so that RollBack takes them back too.
    SealAllLoose();
    RollBack(s->fMark);
    while (!fSequences.empty()) {
        Sequence* top = fSequences.back();
        fSequences.pop_back();
        const std::string name = top->GetDisplayName().GetUTF8String();
        const int32 level = top->fLevel;
        fHistory.Retire(top);
        // Only the sequence asked for is reported as aborted; inner ones report a plain end,
        // though their entries were rolled back with it.
        Tell([&](CommandListener* l) { l->OnSequenceClose(name, level, top == s); });
        if (top == s) break;
    }
    BecomeIdleIfDone();
}

void CommandProcessor::RollBack(size_t mark) {
    UndoStep* open = fHistory.OpenStep();
    if (!open) return;
    auto& en = open->fEntries;
    // Kept and put back, not simply cleared, since an abort can also come from a command run
    // during a replay.
    bool was = fReplaying;
    fReplaying = true;
    while (en.size() > mark) {
        ReplayOne(en.back(), true);
        en.pop_back();
    }
    fHistory.EntriesRemoved();
    fReplaying = was;
    FlushPending();
}

// ---------------------------------------------------------------------------
// Undo and redo

bool CommandProcessor::CanUndo() const { return IsIdleNow() && fHistory.HasUndo(); }
bool CommandProcessor::CanRedo() const { return IsIdleNow() && fHistory.HasRedo(); }
int32 CommandProcessor::UndoDepth() const { return fHistory.UndoDepth(); }
int32 CommandProcessor::RedoDepth() const { return fHistory.RedoDepth(); }
std::string CommandProcessor::UndoName() const { return fHistory.UndoName(); }
std::string CommandProcessor::RedoName() const { return fHistory.RedoName(); }
void CommandProcessor::ClearUndo() { fHistory.ClearStacks(); }
bool CommandProcessor::IsIdleNow() const { return fBusyDepth == 0 && fSequences.empty() && fFrames.empty(); }

ErrorCode CommandProcessor::ReplayOne(ChangeEntry& e, bool undo) {
    if (!e.fOwn) return ReplayChanges(e, undo);
    Command* c = e.fCmd ? e.fCmd->GetCommandImpl() : nullptr;
    if (!c) return kSuccess;
    if (undo) {
        c->Undo();
        c->fState = ICommand::kUndone;
    } else {
        c->Redo();
        c->fState = ICommand::kDone;
    }
    return kSuccess;
}

ErrorCode CommandProcessor::ReplayStep(Step& step, bool undo) {
    bool was = fReplaying;
    fReplaying = true;
    // Cleared so that a code found after an entry comes from this replay and not from earlier
    // work.
    fGlobalError = kSuccess;
    ErrorCode first = kSuccess;
    auto one = [&](ChangeEntry& e) {
        ErrorCode err = ReplayOne(e, undo);
        // An own Undo or Redo, or a command it processes, reports through the global error code.
        if (err == kSuccess) err = fGlobalError;
        // The first failure is the one returned, but the remaining entries are still replayed.
        if (first == kSuccess) first = err;
    };
    if (undo) {
        // Backwards, because a later entry's before-state is what an earlier one left. For a value
        // going from 1 to 2 to 3, undo restores 2 and then 1; the other order would end at 2.
        for (auto it = step.fEntries.rbegin(); it != step.fEntries.rend(); ++it) one(*it);
    } else {
        for (ChangeEntry& e : step.fEntries) one(e);
    }
    fReplaying = was;
    fGlobalError = kSuccess;
    // Commits what the replay queued, so the next command's before-states start from the restored
    // objects.
    FlushPending();
    return first;
}

// The check also protects MoveStep, which uses the step it takes without testing it for null.
ErrorCode CommandProcessor::Undo() { return CanUndo() ? MoveStep(true) : kFailure; }
ErrorCode CommandProcessor::Redo() { return CanRedo() ? MoveStep(false) : kFailure; }

// The step moves to the other stack even when something failed on the way,
// so that the other direction can take back what was done.
ErrorCode CommandProcessor::MoveStep(bool undo) {
    std::unique_ptr<Step> s = undo ? fHistory.TakeUndo() : fHistory.TakeRedo();
    ErrorCode err = ReplayStep(*s, undo);
    if (undo) {
        // Told before the step is moved to the other stack, because its name is read through s.
        Tell([&](CommandListener* l) { l->OnUndo(s->fName, err); });
        fHistory.PushRedo(std::move(s));
    } else {
        Tell([&](CommandListener* l) { l->OnRedo(s->fName, err); });
        fHistory.PushUndo(std::move(s));
    }
    return err;
}

void CommandProcessor::Reset() {
    fLoose = std::make_unique<Frame>();
    fHistory.Reset();
    fSequences.clear();
    fFrames.clear();
    fBusyDepth = 0;
    fReplaying = false;
    // Runs after the loose frame is replaced: FlushPending passes over objects with a loose
    // record, and now there are none, so their queued changes are committed as well.
    FlushPending();
    fGlobalError = kSuccess;
    Tell([](CommandListener* l) { l->OnReset(); });
    fFaults.Clear();
}

}  // namespace host
