#include "commands/CommandProcessor.h"

#include <algorithm>
#include <set>
#include <sstream>

#include "application/HostSetup.h"
#include "commands/Command.h"
#include "commands/CommandFaults.h"
#include "commands/IBoolData.h"
#include "commands/IIntData.h"
#include "commands/IRangeData.h"
#include "commands/IStringData.h"
#include "commands/ISubject.h"
#include "commands/IUIDData.h"
#include "ids/HostClassIDs.h"
#include "object/Boss.h"
#include "object/DataBase.h"
#include "object/InterfacePtr.h"
#include "object/ObjectUtils.h"

namespace host {

// ---------------------------------------------------------------------------
// Records

namespace {
// What one command did to one object.
struct ObjChange {
    DataBase* fDB = nullptr;
    UID fUID = kInvalidUID;
    bool fExistedBefore = true;
    bool fExistsAfter = true;
    bool fReplaced = false;  // deleted and created again under the same UID
    ClassID fClassBefore = kInvalidClass;
    ClassID fClassAfter = kInvalidClass;
    std::set<ImplementationID> fTouched;
    std::map<ImplementationID, std::vector<uchar>> fBefore, fAfter;
};

void FillBefore(ObjChange& oc, ImplementationID impl) {
    if (!oc.fExistedBefore || oc.fBefore.count(impl)) return;
    if (const std::vector<uchar>* b = oc.fDB->CommittedBytes(oc.fUID, impl)) oc.fBefore[impl] = *b;
}

void FillBeforeAll(ObjChange& oc, Boss* boss) {
    for (ImplementationID i : oc.fDB->PersistentImplementations(boss)) FillBefore(oc, i);
}
}  // namespace

struct CommandProcessor::Frame {
    ICommand* fCmd = nullptr;
    Command* fImpl = nullptr;
    ErrorCode fError = kSuccess;
    std::vector<ObjChange> fChanges;
    std::map<std::pair<DataBase*, UID>, size_t> fIndex;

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
};

namespace {
struct Entry {
    bool fOwn = false;
    ICommand* fCmd = nullptr;  // referenced for own-undo entries
    std::string fName;
    std::vector<ObjChange> fChanges;
    std::set<DataBase*> fDBs;
};
}  // namespace

struct CommandProcessor::Step {
    std::string fName;
    std::vector<Entry> fEntries;
    ~Step() {
        for (Entry& e : fEntries)
            if (e.fCmd) e.fCmd->Release();
    }
    bool Touches(DataBase* db) const {
        for (const Entry& e : fEntries)
            if (e.fDBs.count(db)) return true;
        return false;
    }
};

class CommandProcessor::Sequence final : public ICommandSequence {
public:
    IPMUnknown* QueryInterface(PMIID iid) const override {
        if (iid == IID_ICOMMANDSEQUENCE || iid == IID_IUNKNOWN) return const_cast<Sequence*>(this);
        return nullptr;
    }
    void AddRef() const override {}
    void Release() const override {}
    void SetName(const PMString& name) override { fName = name; }
    PMString GetName() const override { return fName; }
    PMString GetDisplayName() const override {
        PMString s = fName;
        if (s.IsTranslatable()) s.Translate();
        return s;
    }
    int32 GetNestingLevel() const override { return fLevel; }

    PMString fName;
    int32 fLevel = 1;
    size_t fMark = 0;
    bool fOpen = true;
};

// ---------------------------------------------------------------------------

namespace {
std::vector<std::unique_ptr<CommandProcessor::Sequence>>& Graveyard() {
    static std::vector<std::unique_ptr<CommandProcessor::Sequence>> g;
    return g;
}
int32& BusyDepth() {
    static int32 d = 0;
    return d;
}

void RestoreChange(const ObjChange& oc, bool toBefore) {
    DataBase* db = oc.fDB;
    bool existsThen = toBefore ? oc.fExistedBefore : oc.fExistsAfter;
    bool existsNow = toBefore ? oc.fExistsAfter : oc.fExistedBefore;
    ClassID cls = toBefore ? oc.fClassBefore : oc.fClassAfter;
    const auto& bytes = toBefore ? oc.fBefore : oc.fAfter;
    if (!existsThen) {
        if (existsNow) db->DeleteUID(oc.fUID);
        db->SetModified(kTrue);
        return;
    }
    Boss* b = existsNow ? db->FindBoss(oc.fUID) : nullptr;
    if (b && oc.fReplaced) {
        db->DeleteUID(oc.fUID);
        b = nullptr;
    }
    if (!b) {
        b = db->FindBoss(oc.fUID);  // should be gone; recreate
        if (!b) b = db->CreateWithUID(oc.fUID, cls);
        if (!b) return;
    }
    for (const auto& e : bytes) {
        db->RestoreImplementation(b, e.first, e.second);
        db->CommitImplementation(b, e.first);
    }
    db->SetModified(kTrue);
}

void ReplayEntry(Entry& e, bool undo) {
    if (e.fOwn) return;  // own-undo entries: CommandProcessor::ReplayStep
    if (undo) {
        for (auto it = e.fChanges.rbegin(); it != e.fChanges.rend(); ++it) RestoreChange(*it, true);
    } else {
        for (ObjChange& oc : e.fChanges) RestoreChange(oc, false);
    }
}

std::string Utf8(const PMString& s) { return s.GetUTF8String(); }

std::string DescribeData(ICommand* cmd) {
    std::ostringstream o;
    const char* sep = "";
    if (InterfacePtr<IIntData> d(cmd, IID_IINTDATA); d) {
        o << sep << "int=" << d->GetInt32();
        sep = " ";
    }
    if (InterfacePtr<IBoolData> d(cmd, IID_IBOOLDATA); d) {
        o << sep << "bool=" << d->GetBool();
        sep = " ";
    }
    if (InterfacePtr<IUIDData> d(cmd, IID_IUIDDATA); d) {
        o << sep << "uid=" << d->Get();
        sep = " ";
    }
    if (InterfacePtr<IRangeData> d(cmd, IID_IRANGEDATA); d) {
        o << sep << "range=" << d->Start() << "," << d->End() << "," << d->GetLean();
        sep = " ";
    }
    if (InterfacePtr<IStringData> d(cmd, IID_ISTRINGDATA); d) {
        o << sep << "string=" << Utf8(d->GetString());
        sep = " ";
    }
    return o.str();
}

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

CommandProcessor::CommandProcessor() { InstallListeners(); }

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

// ---------------------------------------------------------------------------
// Listeners

void CommandProcessor::OnDirty(DataBase* db, Boss* boss, ImplementationID impl) {
    if (!db || !boss) return;
    // An object still being built (not yet in its database): its creation is
    // recorded when the database takes it.
    if (db->FindBoss(boss->GetUID()) != boss) return;
    if (fReplaying || fFrames.empty()) {
        PendingKey k{db, boss->GetUID(), impl};
        if (!fPending.count(k)) {
            fPending[k] = true;
            fPendingOrder.push_back(k);
        }
        return;
    }
    Frame* f = fFrames.back();
    bool isNew = false;
    ObjChange& oc = f->Get(db, boss->GetUID(), &isNew);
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
        FillBefore(oc, impl);
        oc.fTouched.insert(impl);
    }
}

void CommandProcessor::FlushPending() {
    if (fPendingOrder.empty()) return;
    std::vector<PendingKey> keys;
    keys.swap(fPendingOrder);
    fPending.clear();
    for (const PendingKey& k : keys) {
        if (Boss* b = k.fDB->FindBoss(k.fUID)) k.fDB->CommitImplementation(b, k.fImpl);
    }
}

void CommandProcessor::OnLifecycle(DataBase* db, UID uid, bool created) {
    if (!db || fReplaying || fFrames.empty()) return;
    Frame* f = fFrames.back();
    bool isNew = false;
    ObjChange& oc = f->Get(db, uid, &isNew);
    if (created) {
        if (isNew) oc.fExistedBefore = false;
        else if (oc.fExistedBefore) oc.fReplaced = true;
        oc.fExistsAfter = true;
    } else {
        Boss* b = db->FindBoss(uid);
        if (isNew) {
            oc.fExistedBefore = true;
            oc.fClassBefore = b ? b->GetClass() : db->GetClass(uid);
        }
        if (oc.fExistedBefore && !oc.fReplaced && b) FillBeforeAll(oc, b);
        oc.fExistsAfter = false;
    }
}

void CommandProcessor::OnDataBaseGone(DataBase* db) {
    fPendingOrder.erase(std::remove_if(fPendingOrder.begin(), fPendingOrder.end(),
                                       [db](const PendingKey& k) { return k.fDB == db; }),
                        fPendingOrder.end());
    for (auto it = fPending.begin(); it != fPending.end();) {
        if (it->first.fDB == db) it = fPending.erase(it);
        else ++it;
    }
    for (Frame* f : fFrames) {
        f->fChanges.erase(std::remove_if(f->fChanges.begin(), f->fChanges.end(),
                                         [db](const ObjChange& c) { return c.fDB == db; }),
                          f->fChanges.end());
        f->fIndex.clear();
        for (size_t i = 0; i < f->fChanges.size(); ++i) f->fIndex[{f->fChanges[i].fDB, f->fChanges[i].fUID}] = i;
    }
    auto purge = [db](std::vector<std::unique_ptr<Step>>& v) {
        v.erase(std::remove_if(v.begin(), v.end(), [db](const std::unique_ptr<Step>& s) { return s->Touches(db); }),
                v.end());
    };
    purge(fUndo);
    purge(fRedo);
    if (fOpen) {
        // Entries on the database go; the marks of open sequences are kept
        // within range.
        auto& en = fOpen->fEntries;
        std::vector<Entry> kept;
        for (Entry& e : en) {
            if (e.fDBs.count(db)) {
                if (e.fCmd) e.fCmd->Release();
                e.fCmd = nullptr;
            } else {
                kept.push_back(std::move(e));
                e.fCmd = nullptr;
            }
        }
        en = std::move(kept);
        for (Sequence* s : fSequences) s->fMark = std::min(s->fMark, en.size());
    }
}

// ---------------------------------------------------------------------------
// Commands

ICommand* CommandProcessor::CreateCommand(ClassID cls) {
    bool nthFault = TakeCreateCommandFault(cls);
    auto it = fFailCreate.find(cls);
    if (nthFault && it == fFailCreate.end()) {
        ++fCounters.fCreateFailed;
        return nullptr;
    }
    if (it != fFailCreate.end()) {
        if (it->second > 0 && --it->second == 0) fFailCreate.erase(it);
        ++fCounters.fCreateFailed;
        return nullptr;
    }
    IPMUnknown* obj = ::CreateObject(cls, IID_ICOMMAND);
    if (!obj) {
        ++fCounters.fCreateFailed;
        return nullptr;
    }
    ++fCounters.fCreated;
    return static_cast<ICommand*>(obj);
}

namespace {
void SendDocumentNotification(IDataBase* db, ClassID change, ICommand* cmd, int32& counter) {
    if (!db) return;
    UID root = db->GetRootUID();
    if (root == kInvalidUID) return;
    InterfacePtr<ISubject> subject(db, root, IID_ISUBJECT);
    if (!subject) return;
    ++counter;
    subject->Change(change, IID_IDOCUMENT_COMMAND_PROTOCOL, static_cast<IPMUnknown*>(cmd));
}
}  // namespace

ErrorCode CommandProcessor::ProcessCommand(ICommand* cmd) {
    if (!cmd) return kFailure;
    Command* c = cmd->GetCommandImpl();
    if (!c) return kFailure;
    InterfacePtr<ICommand> keep(cmd, IID_ICOMMAND);  // alive until we return
    ClassID cls = ::GetClass(cmd);
    ++fCounters.fProcessed;
    ++fProcessedPerClass[cls];

    JournalEntry je;
    je.fKind = JournalEntry::kCommand;
    je.fClass = cls;
    je.fName = Utf8(cmd->GetName());
    if (const UIDList* l = cmd->GetItemList()) {
        je.fDataBase = l->GetDataBase();
        for (int32 i = 0; i < l->Length(); ++i) je.fItems.push_back(l->At(i));
    }
    je.fData = DescribeData(cmd);
    je.fDepth = BusyDepth() + 1;
    size_t jIndex = fJournal.size();
    fJournal.push_back(je);

    // During undo or redo (an own Undo processing commands): run, record nothing.
    if (fReplaying) {
        c->Do();
        c->DoNotify();
        c->fState = ICommand::kDone;
        return kSuccess;
    }

    ++BusyDepth();
    bool injected = false;
    Injected inj{kSuccess, false};
    auto fit = fFailProcess.find(cls);
    if (fit != fFailProcess.end()) {
        injected = true;
        inj = fit->second;
        fFailProcess.erase(fit);
    }
    ErrorCode nthError = kSuccess;
    bool nthRunDo = false;
    if (TakeProcessCommandFault(cls, nthError, nthRunDo) && !injected) {
        injected = true;
        inj = {nthError, nthRunDo};
    }

    ErrorCode err = kSuccess;
    IDataBase* notifyDB = CommandDataBase(cmd);
    if (injected && !inj.fRunDo) {
        err = inj.fError;
        SetGlobalErrorCode(err);
    } else {
        SendDocumentNotification(notifyDB, kBeforeDoMessage, cmd, fCounters.fNotifications);
        Frame frame;
        frame.fCmd = cmd;
        frame.fImpl = c;
        if (fFrames.empty()) FlushPending();
        fFrames.push_back(&frame);
        c->Do();
        if (injected) SetGlobalErrorCode(inj.fError);
        err = frame.fError;
        if (err == kSuccess) c->DoNotify();
        fFrames.pop_back();

        // The after-states; commit what the command changed.
        Entry entry;
        entry.fName = je.fName;
        for (ObjChange& oc : frame.fChanges) {
            DataBase* db = oc.fDB;
            Boss* b = db->FindBoss(oc.fUID);
            oc.fExistsAfter = b != nullptr;
            if (!oc.fExistedBefore && !oc.fExistsAfter) continue;
            if (b) {
                oc.fClassAfter = b->GetClass();
                if (!oc.fExistedBefore || oc.fReplaced) {
                    for (ImplementationID i : db->PersistentImplementations(b))
                        oc.fAfter[i] = db->StreamImplementation(b, i);
                } else {
                    for (ImplementationID i : oc.fTouched) oc.fAfter[i] = db->StreamImplementation(b, i);
                }
                for (const auto& a : oc.fAfter) db->SetCommittedBytes(oc.fUID, a.first, a.second);
            }
            entry.fDBs.insert(db);
            entry.fChanges.push_back(std::move(oc));
        }
        if (c->GetUndoability() != ICommand::kUndoNotRequired) {
            if (!fOpen) fOpen = std::make_unique<Step>();
            if (c->HasOwnUndo()) {
                Entry own;
                own.fOwn = true;
                own.fName = je.fName;
                own.fCmd = cmd;
                cmd->AddRef();
                if (const UIDList* l = cmd->GetItemList())
                    if (auto* d = dynamic_cast<DataBase*>(l->GetDataBase())) own.fDBs.insert(d);
                if (auto* d = dynamic_cast<DataBase*>(cmd->GetTarget())) own.fDBs.insert(d);
                fOpen->fEntries.push_back(std::move(own));
            } else if (!entry.fChanges.empty()) {
                fOpen->fEntries.push_back(std::move(entry));
            }
        }
    }

    c->fError = err;
    c->fState = ICommand::kDone;
    if (err != kSuccess) ++fCounters.fFailed;
    if (const UIDList* l = cmd->GetItemList())
        for (int32 i = 0; i < l->Length(); ++i) fJournal[jIndex].fItemsAfter.push_back(l->At(i));
    fJournal[jIndex].fError = err;

    if (err == kSuccess && !(injected && !inj.fRunDo)) {
        if (!notifyDB) notifyDB = CommandDataBase(cmd);
        SendDocumentNotification(notifyDB, kAfterDoMessage, cmd, fCounters.fNotifications);
    }

    --BusyDepth();
    if (BusyDepth() == 0 && fSequences.empty() && fOpen && fOpen->fName.empty()) fOpen->fName = je.fName;
    BecomeIdleIfDone();
    return err;
}

void CommandProcessor::SetGlobalErrorCode(ErrorCode code, const PMString* s1) {
    fGlobalError = code;
    for (Frame* f : fFrames) f->fError = code;
    JournalEntry je;
    je.fKind = JournalEntry::kErrorSet;
    je.fError = code;
    if (s1) je.fName = Utf8(*s1);
    je.fDepth = BusyDepth();
    fJournal.push_back(je);
}

void CommandProcessor::BecomeIdleIfDone() {
    if (BusyDepth() != 0 || !fSequences.empty()) return;
    if (fOpen && !fOpen->fEntries.empty()) {
        if (fOpen->fName.empty()) fOpen->fName = fOpen->fEntries.front().fName;
        fUndo.push_back(std::move(fOpen));
        fRedo.clear();
    }
    fOpen.reset();
    fGlobalError = kSuccess;
}

// ---------------------------------------------------------------------------
// Sequences

ICommandSequence* CommandProcessor::BeginSequence() {
    if (TakeBeginSequenceFault()) return nullptr;
    if (fFailSequence > 0) {
        --fFailSequence;
        return nullptr;
    }
    if (!fOpen) fOpen = std::make_unique<Step>();
    auto s = std::make_unique<Sequence>();
    s->fLevel = static_cast<int32>(fSequences.size()) + 1;
    s->fMark = fOpen->fEntries.size();
    Sequence* raw = s.get();
    Graveyard().push_back(std::move(s));
    fSequences.push_back(raw);
    ++fCounters.fSequencesBegun;
    JournalEntry je;
    je.fKind = JournalEntry::kSequenceBegin;
    je.fDepth = raw->fLevel;
    fJournal.push_back(je);
    return raw;
}

namespace {
CommandProcessor::Sequence* AsSeq(ICommandSequence* s) { return static_cast<CommandProcessor::Sequence*>(s); }
}  // namespace

ErrorCode CommandProcessor::EndSequence(ICommandSequence* seq) {
    auto it = std::find(fSequences.begin(), fSequences.end(), AsSeq(seq));
    if (!seq || it == fSequences.end()) return kFailure;
    while (!fSequences.empty()) {
        Sequence* top = fSequences.back();
        fSequences.pop_back();
        top->fOpen = false;
        ++fCounters.fSequencesEnded;
        JournalEntry je;
        je.fKind = JournalEntry::kSequenceEnd;
        je.fName = Utf8(top->GetDisplayName());
        je.fDepth = top->fLevel;
        fJournal.push_back(je);
        if (fSequences.empty() && BusyDepth() == 0 && fOpen) fOpen->fName = je.fName;
        if (top == seq) break;
    }
    BecomeIdleIfDone();
    return kSuccess;
}

void CommandProcessor::AbortSequence(ICommandSequence* seq) {
    auto it = std::find(fSequences.begin(), fSequences.end(), AsSeq(seq));
    if (!seq || it == fSequences.end()) return;
    Sequence* s = AsSeq(seq);
    RollBack(s->fMark);
    while (!fSequences.empty()) {
        Sequence* top = fSequences.back();
        fSequences.pop_back();
        top->fOpen = false;
        JournalEntry je;
        je.fKind = top == s ? JournalEntry::kSequenceAbort : JournalEntry::kSequenceEnd;
        je.fName = Utf8(top->GetDisplayName());
        je.fDepth = top->fLevel;
        fJournal.push_back(je);
        if (top == s) break;
        ++fCounters.fSequencesEnded;
    }
    ++fCounters.fSequencesAborted;
    BecomeIdleIfDone();
}

void CommandProcessor::RollBack(size_t mark) {
    if (!fOpen) return;
    auto& en = fOpen->fEntries;
    bool was = fReplaying;
    fReplaying = true;
    while (en.size() > mark) {
        Entry& e = en.back();
        if (e.fOwn) {
            if (Command* c = e.fCmd ? e.fCmd->GetCommandImpl() : nullptr) {
                c->Undo();
                c->fState = ICommand::kUndone;
            }
            if (e.fCmd) e.fCmd->Release();
            e.fCmd = nullptr;
        } else {
            ReplayEntry(e, true);
        }
        en.pop_back();
    }
    fReplaying = was;
    FlushPending();
}

// ---------------------------------------------------------------------------
// Undo and redo

bool CommandProcessor::CanUndo() const { return IsIdleNow() && !fUndo.empty(); }
bool CommandProcessor::CanRedo() const { return IsIdleNow() && !fRedo.empty(); }
int32 CommandProcessor::UndoDepth() const { return static_cast<int32>(fUndo.size()); }
int32 CommandProcessor::RedoDepth() const { return static_cast<int32>(fRedo.size()); }
std::string CommandProcessor::UndoName() const { return fUndo.empty() ? std::string() : fUndo.back()->fName; }
std::string CommandProcessor::RedoName() const { return fRedo.empty() ? std::string() : fRedo.back()->fName; }
void CommandProcessor::ClearUndo() {
    fUndo.clear();
    fRedo.clear();
}
bool CommandProcessor::IsIdleNow() const { return BusyDepth() == 0 && fSequences.empty() && fFrames.empty(); }

void CommandProcessor::ReplayStep(Step& step, bool undo) {
    bool was = fReplaying;
    fReplaying = true;
    auto one = [&](Entry& e) {
        if (e.fOwn) {
            Command* c = e.fCmd ? e.fCmd->GetCommandImpl() : nullptr;
            if (!c) return;
            if (undo) {
                c->Undo();
                c->fState = ICommand::kUndone;
            } else {
                c->Redo();
                c->fState = ICommand::kDone;
            }
        } else {
            ReplayEntry(e, undo);
        }
    };
    if (undo) {
        for (auto it = step.fEntries.rbegin(); it != step.fEntries.rend(); ++it) one(*it);
    } else {
        for (Entry& e : step.fEntries) one(e);
    }
    fReplaying = was;
    FlushPending();
}

ErrorCode CommandProcessor::Undo() {
    if (!CanUndo()) return kFailure;
    std::unique_ptr<Step> s = std::move(fUndo.back());
    fUndo.pop_back();
    ReplayStep(*s, true);
    ++fCounters.fUndos;
    JournalEntry je;
    je.fKind = JournalEntry::kUndo;
    je.fName = s->fName;
    fJournal.push_back(je);
    fRedo.push_back(std::move(s));
    return kSuccess;
}

ErrorCode CommandProcessor::Redo() {
    if (!CanRedo()) return kFailure;
    std::unique_ptr<Step> s = std::move(fRedo.back());
    fRedo.pop_back();
    ReplayStep(*s, false);
    ++fCounters.fRedos;
    JournalEntry je;
    je.fKind = JournalEntry::kRedo;
    je.fName = s->fName;
    fJournal.push_back(je);
    fUndo.push_back(std::move(s));
    return kSuccess;
}

// ---------------------------------------------------------------------------
// Journal, faults, counters

int32 CommandProcessor::JournalCount(ClassID cls) const {
    int32 n = 0;
    for (const JournalEntry& e : fJournal)
        if (e.fKind == JournalEntry::kCommand && e.fClass == cls) ++n;
    return n;
}

void CommandProcessor::FailCreate(ClassID cls, int32 times) {
    if (times == 0) fFailCreate.erase(cls);
    else fFailCreate[cls] = times < 0 ? -1 : times;
}
void CommandProcessor::FailNextProcess(ClassID cls, ErrorCode error, bool runDo) { fFailProcess[cls] = {error, runDo}; }
void CommandProcessor::FailNextSequence(int32 times) { fFailSequence = times; }
void CommandProcessor::ClearFaults() {
    fFailCreate.clear();
    fFailProcess.clear();
    fFailSequence = 0;
    ClearCommandFaults();
}

int32 CommandProcessor::ProcessedCount(ClassID cls) const {
    auto it = fProcessedPerClass.find(cls);
    return it == fProcessedPerClass.end() ? 0 : it->second;
}

void CommandProcessor::Reset() {
    fUndo.clear();
    fRedo.clear();
    fOpen.reset();
    fSequences.clear();
    fFrames.clear();
    Graveyard().clear();
    BusyDepth() = 0;
    fReplaying = false;
    FlushPending();
    fGlobalError = kSuccess;
    fJournal.clear();
    ClearFaults();
    fCounters = Counters();
    fProcessedPerClass.clear();
}

}  // namespace host
