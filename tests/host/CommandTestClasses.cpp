/*
 * Supplies value objects, observers and commands that the object model can build by class ID, so
 * that tests can drive the command machinery and see what it did. MakeCmd fills a command's item
 * list and integer; its Do then reads the integer through IntOf and changes the listed objects
 * through IValue. Because the model constructs these objects, tests reach them through shared
 * static state: OwnLog steers and counts the own-undo command, and Records holds what an observer
 * saw. The macros near the end bind classes to implementation IDs, and the declarer binds those to
 * boss classes, so a new class needs an entry in both places.
 */
#include "CommandTestClasses.h"

#include <map>

#include "application/HostSetup.h"
#include "commands/ErrorUtils.h"
#include "commands/IIntData.h"
#include "commands/ISubject.h"
#include "ids/HostImplIDs.h"
#include "object/CPMUnknown.h"
#include "object/Factory.h"
#include "object/InterfacePtr.h"
#include "object/ObjectModel.h"
#include "object/ObjectUtils.h"
#include "streams/IPMStream.h"

namespace cmdtest {

// One log serves every OwnUndoCmd in the process. Counters and switches therefore carry over from
// one test to the next until a test resets them.
OwnUndoLog& OwnLog() {
    static OwnUndoLog l;
    return l;
}

namespace {
class ValuePrst : public CPMUnknown<IValue> {
public:
    explicit ValuePrst(IPMUnknown* boss) : CPMUnknown<IValue>(boss) {}
    int32 Get() const override { return fValue; }
    void Set(int32 v) override {
        fValue = v;
        ::Dirty(this, kCTValuePrstImpl);
    }
    void SetDirtyFirst(int32 v) override {
        ::Dirty(this, kCTValuePrstImpl);
        fValue = v;
    }
    std::string GetText() const override { return fText; }
    void SetText(const std::string& t) override {
        fText = t;
        ::Dirty(this, kCTValuePrstImpl);
    }
    // Serves both directions with one fixed order: value, text length, text bytes. A value 7 with
    // the text "made" goes through as 7, 4 and four bytes. Changing the order changes what earlier
    // streams mean.
    void ReadWrite(IPMStream* s, ImplementationID) {
        s->XferInt32(fValue);
        // When writing, n is the length to store; when reading, this start value is overwritten by
        // the transfer below.
        int32 n = static_cast<int32>(fText.size());
        s->XferInt32(n);
        if (s->IsReading()) {
            // The length comes from the stream, so it is checked before memory is taken for it. A
            // length of -1, or one beyond the bytes left, ends the read with the number already
            // replaced and the old text kept.
            if (n < 0 || static_cast<uint64>(n) > s->BytesLeft()) return;
            fText.assign(static_cast<size_t>(n), '\0');
        }
        // A length of 0 transfers no bytes; on reading, the assign above has already emptied the
        // old text.
        if (n) s->XferByte(reinterpret_cast<uchar*>(&fText[0]), n);
    }

private:
    int32 fValue = 0;
    std::string fText;
};

class SelfDirtyValue : public ValuePrst {
public:
    // Set runs inside the constructor, so Dirty is called for a boss that is still being built.
    // That is the situation this class exists to produce.
    explicit SelfDirtyValue(IPMUnknown* boss) : ValuePrst(boss) { Set(100); }
};

// Keyed by boss and observer index, because both observers sit on one boss and need separate
// records. A std::map keeps references to its other elements valid while records are added or
// erased, so a reference from RecordOf survives the arrival of more observers.
std::map<std::pair<const IPMUnknown*, int32>, ObserverRecord>& Records() {
    static std::map<std::pair<const IPMUnknown*, int32>, ObserverRecord> r;
    return r;
}

// Which selects both the interface ID the observer is attached under and its record, so one body
// serves as two distinct implementations.
template <int32 Which>
class TestObserver : public CObserver {
public:
    explicit TestObserver(IPMUnknown* boss)
        : CObserver(boss, Which == 0 ? IID_ITESTOBSERVER : IID_ITESTOBSERVER2) {}
    // Erasing the record keeps a later boss at the same address from inheriting old entries, hook
    // or probe. A reference obtained from RecordOf is dangling from here on.
    ~TestObserver() override { Records().erase({GetBoss(), Which}); }
    void Update(const ClassID& change, ISubject* subject, const PMIID& protocol, void* changedBy) override {
        CObserver::Update(change, subject, protocol, changedBy);
        ObserverRecord& r = Records()[{GetBoss(), Which}];
        // The last field starts at -1 for "no probe" and becomes -2 below when a probe is set but
        // yields no IValue.
        Seen s{change, protocol, changedBy, kInvalidClass, -1};
        // The static_cast from void* requires that the sender passed exactly an IPMUnknown
        // pointer.
        if (changedBy) s.fSenderClass = ::GetClass(static_cast<IPMUnknown*>(changedBy));
        if (r.fProbe.GetDataBase()) {
            InterfacePtr<IValue> v(r.fProbe, IID_IVALUE);
            s.fValueAtCall = v ? v->Get() : -2;
        }
        // Stored before the hook runs, so a hook finds its own call as the last entry, and updates
        // it triggers are listed after it.
        r.fSeen.push_back(s);
        if (r.fHook) {
            UpdateHook hook = r.fHook;  // the hook may replace itself
            hook(change, subject, protocol, changedBy);
        }
    }
};
using TestObserver0 = TestObserver<0>;
using TestObserver1 = TestObserver<1>;

// A command without integer data reads as 0, the same as one whose integer is 0.
int32 IntOf(const ICommand* cmd) {
    InterfacePtr<IIntData> d(cmd, IID_IINTDATA);
    return d ? d->GetInt32() : 0;
}

// Sets the value of every item to the integer data; -1 sets the global error 5 instead.
class SetValueCmd : public Command {
public:
    explicit SetValueCmd(IPMUnknown* boss) : Command(boss) {}

protected:
    void Do() override {
        int32 v = IntOf(this);
        // Tested before any item is touched, so the failing command leaves the values as they
        // were. Do has no return value; the global error code is how the failure gets out.
        if (v == -1) {
            ErrorUtils::PMSetGlobalErrorCode(5);
            return;
        }
        const UIDList* l = GetItemList();
        if (!l) return;
        for (int32 i = 0; i < l->Length(); ++i) {
            InterfacePtr<IValue> val(l->GetDataBase(), l->At(i), IID_IVALUE);
            if (val) val->Set(v);
        }
    }
    PMString* CreateName() override { return new PMString("Set Value"); }
};

// Shares Do with SetValueCmd and differs in its undoability alone, so a test can compare the two
// on the same change.
class NoUndoCmd : public SetValueCmd {
public:
    explicit NoUndoCmd(IPMUnknown* boss) : SetValueCmd(boss) { SetUndoability(kUndoNotRequired); }
};

// Keeps before and after values per item and restores them itself.
class OwnUndoCmd : public Command {
public:
    explicit OwnUndoCmd(IPMUnknown* boss) : Command(boss) { SetUndoability(1); }

protected:
    bool16 HasOwnUndo() const override { return kTrue; }
    void Do() override {
        const UIDList* l = GetItemList();
        if (!l) return;
        for (int32 i = 0; i < l->Length(); ++i) {
            InterfacePtr<IValue> val(l->GetDataBase(), l->At(i), IID_IVALUE);
            if (!val) continue;
            // Entries are added just for items that have an IValue. If one of three items lacks
            // it, two entries are stored, the count no longer matches the item list, and Apply
            // restores nothing.
            fBefore.push_back(val->Get());
            val->Set(IntOf(this));
            fAfter.push_back(val->Get());
        }
    }
    void Undo() override {
        // Counted before the switch is looked at, so a test can tell that Undo was called even
        // with fRestore off.
        ++OwnLog().fUndos;
        if (OwnLog().fRestore) Apply(fBefore);
    }
    void Redo() override {
        ++OwnLog().fRedos;
        // Setting the error does not end Redo: the after values are still applied when fRestore is
        // on.
        if (OwnLog().fRedoError != kSuccess) ErrorUtils::PMSetGlobalErrorCode(OwnLog().fRedoError);
        if (OwnLog().fRestore) Apply(fAfter);
    }
    PMString* CreateName() override { return new PMString("Own Undo"); }

private:
    // Pairs values with items by position, so it needs the item list to have the length and order
    // it had in Do.
    void Apply(const std::vector<int32>& values) {
        const UIDList* l = GetItemList();
        if (!l || values.size() != static_cast<size_t>(l->Length())) return;
        for (int32 i = 0; i < l->Length(); ++i) {
            InterfacePtr<IValue> val(l->GetDataBase(), l->At(i), IID_IVALUE);
            if (val) val->Set(values[static_cast<size_t>(i)]);
        }
    }
    std::vector<int32> fBefore, fAfter;
};

// Creates a value object with the integer in the item list's database and
// puts it first in the item list.
class CreateCmd : public Command {
public:
    explicit CreateCmd(IPMUnknown* boss) : Command(boss) {}

protected:
    // The item list may be empty but must carry a database, since that is where the object is
    // made. MakeCmd gives it one even when no items are passed.
    void Do() override {
        const UIDList* l = GetItemList();
        if (!l || !l->GetDataBase()) return;
        IDataBase* db = l->GetDataBase();
        // 100: an object that marks itself dirty while it is built.
        UID uid = db->NewUID(IntOf(this) == 100 ? kCTSelfDirtyBoss : kCTValueBoss);
        InterfacePtr<IValue> val(db, uid, IID_IVALUE);
        if (val) {
            val->Set(IntOf(this));
            val->SetText("made");
        }
        // The list is copied, extended and set back. With [5] as input and 9 as the new UID, the
        // command ends with [9, 5], so a caller finds the new object at index 0.
        UIDList out(*l);
        out.Insert(uid, 0);
        SetItemList(out);
    }
};

class DeleteCmd : public Command {
public:
    explicit DeleteCmd(IPMUnknown* boss) : Command(boss) {}

protected:
    void Do() override {
        const UIDList* l = GetItemList();
        if (!l) return;
        // The loop runs over its own copy, so it does not depend on the command's list staying the
        // same while objects are deleted.
        UIDList copy(*l);
        for (int32 i = 0; i < copy.Length(); ++i) copy.GetDataBase()->DeleteUID(copy.At(i));
    }
};

// Sets v, processes a set-value child with 2v (v -5: a failing child), then sets 3v on every item.
class NestedCmd : public Command {
public:
    explicit NestedCmd(IPMUnknown* boss) : Command(boss) {}

protected:
    void Do() override {
        const UIDList* l = GetItemList();
        if (!l) return;
        int32 v = IntOf(this);
        // With v = 4 the items go through 4, 8 and 12. With v = -5 they are set to -5, the child
        // writes nothing, and Do still goes on to write -15.
        Set(*l, v);
        InterfacePtr<ICommand> child(CmdUtils::CreateCommand(kCTSetValueCmdBoss));
        // The child and its integer data are used unchecked, which relies on kCTSetValueCmdBoss
        // being declared with both interfaces.
        child->SetItemList(*l);
        InterfacePtr<IIntData> d(child, IID_IINTDATA);
        d->Set(v == -5 ? -1 : 2 * v);  // -5: the child fails with 5
        // The child's failure is this command's own, through the global error code.
        (void)CmdUtils::ProcessCommand(child);
        Set(*l, 3 * v);
    }

private:
    static void Set(const UIDList& l, int32 v) {
        for (int32 i = 0; i < l.Length(); ++i) {
            InterfacePtr<IValue> val(l.GetDataBase(), l.At(i), IID_IVALUE);
            if (val) val->Set(v);
        }
    }
};
}  // namespace

// Accepts any interface of the observer object. The record is created empty if there is none yet,
// so a test can set the hook or probe before the first Update.
ObserverRecord& RecordOf(IPMUnknown* observerObject, int32 which) {
    const IPMUnknown* key = observerObject;
    // The boss is the key: the observers' GetBoss().
    InterfacePtr<IPMUnknown> unk(observerObject, IID_IUNKNOWN);
    if (unk) key = unk.get();
    return Records()[{key, which}];
}

UID NewValue(host::DataBase& db, int32 v, const std::string& text) {
    UID uid = db.NewUID(kCTValueBoss);
    InterfacePtr<IValue> val(&db, uid, IID_IVALUE);
    val->Set(v);
    // An empty text is already the initial state; skipping it spares a second Dirty call.
    if (!text.empty()) val->SetText(text);
    return uid;
}

int32 ValueOf(host::DataBase& db, UID uid) {
    InterfacePtr<IValue> val(&db, uid, IID_IVALUE);
    // -999 stands for "no such object or no value", so tests should not store it as a real value.
    return val ? val->Get() : -999;
}

std::string TextOf(host::DataBase& db, UID uid) {
    InterfacePtr<IValue> val(&db, uid, IID_IVALUE);
    return val ? val->GetText() : std::string("<none>");
}

UID MakeRoot(host::DataBase& db) {
    UID root = db.NewUID(kCTTestDocBoss);
    db.SetRootUID(root);
    return root;
}

ICommand* MakeCmd(ClassID cls, host::DataBase& db, const std::vector<UID>& items, int32 value) {
    ICommand* cmd = CmdUtils::CreateCommand(cls);
    if (!cmd) return nullptr;
    UIDList l(&db);
    for (UID u : items) l.Append(u);
    cmd->SetItemList(l);
    InterfacePtr<IIntData> d(cmd, IID_IINTDATA);
    // Classes declared without integer data, such as the delete command, ignore the value.
    if (d) d->Set(value);
    return cmd;
}

ErrorCode RunCmd(ClassID cls, host::DataBase& db, const std::vector<UID>& items, int32 value) {
    InterfacePtr<ICommand> cmd(MakeCmd(cls, db, items, value));
    // Tells a command that could not be created apart from one that ran and failed.
    if (!cmd) return -100;
    return CmdUtils::ProcessCommand(cmd);
}

}  // namespace cmdtest

using cmdtest::ValuePrst;
using cmdtest::SelfDirtyValue;
using cmdtest::TestObserver0;
using cmdtest::TestObserver1;
using cmdtest::SetValueCmd;
using cmdtest::NoUndoCmd;
using cmdtest::OwnUndoCmd;
using cmdtest::CreateCmd;
using cmdtest::DeleteCmd;
using cmdtest::NestedCmd;
// These two classes have a ReadWrite and so take the persistent macro; the observers and commands
// below have none.
CREATE_PERSIST_PMINTERFACE(ValuePrst, cmdtest::kCTValuePrstImpl);
CREATE_PERSIST_PMINTERFACE(SelfDirtyValue, cmdtest::kCTSelfDirtyImpl);
CREATE_PMINTERFACE(TestObserver0, cmdtest::kCTTestObserverImpl);
CREATE_PMINTERFACE(TestObserver1, cmdtest::kCTTestObserver2Impl);
CREATE_PMINTERFACE(SetValueCmd, cmdtest::kCTSetValueCmdImpl);
CREATE_PMINTERFACE(NoUndoCmd, cmdtest::kCTNoUndoCmdImpl);
CREATE_PMINTERFACE(OwnUndoCmd, cmdtest::kCTOwnUndoCmdImpl);
CREATE_PMINTERFACE(CreateCmd, cmdtest::kCTCreateCmdImpl);
CREATE_PMINTERFACE(DeleteCmd, cmdtest::kCTDeleteCmdImpl);
CREATE_PMINTERFACE(NestedCmd, cmdtest::kCTNestedCmdImpl);

namespace {
// A namespace-scope object, so the declarations are handed over during static initialization and
// no test has to ask for them.
host::ClassDeclarer gCommandTestClasses([] {
    using namespace cmdtest;
    auto& m = host::ObjectModel::Get();
    m.DeclareClass(kCTValueBoss, kInvalidClass, {{IID_IVALUE, kCTValuePrstImpl}});
    m.DeclareClass(kCTSelfDirtyBoss, kInvalidClass, {{IID_IVALUE, kCTSelfDirtyImpl}});
    m.DeclareClass(kCTTestDocBoss, kInvalidClass, {{IID_IVALUE, kCTValuePrstImpl}, {IID_ISUBJECT, kSubjectImpl}});
    // Both observers share this boss, which is why records need the index besides the boss.
    m.DeclareClass(kCTObserverBoss, kInvalidClass,
                   {{IID_ITESTOBSERVER, kCTTestObserverImpl}, {IID_ITESTOBSERVER2, kCTTestObserver2Impl}});
    m.DeclareClass(kCTSetValueCmdBoss, kInvalidClass, {{IID_ICOMMAND, kCTSetValueCmdImpl}, {IID_IINTDATA, kIntDataImpl}});
    m.DeclareClass(kCTNoUndoCmdBoss, kInvalidClass, {{IID_ICOMMAND, kCTNoUndoCmdImpl}, {IID_IINTDATA, kIntDataImpl}});
    m.DeclareClass(kCTOwnUndoCmdBoss, kInvalidClass, {{IID_ICOMMAND, kCTOwnUndoCmdImpl}, {IID_IINTDATA, kIntDataImpl}});
    m.DeclareClass(kCTCreateCmdBoss, kInvalidClass, {{IID_ICOMMAND, kCTCreateCmdImpl}, {IID_IINTDATA, kIntDataImpl}});
    m.DeclareClass(kCTDeleteCmdBoss, kInvalidClass, {{IID_ICOMMAND, kCTDeleteCmdImpl}});
    m.DeclareClass(kCTNestedCmdBoss, kInvalidClass, {{IID_ICOMMAND, kCTNestedCmdImpl}, {IID_IINTDATA, kIntDataImpl}});
});
}  // namespace
