// The active selection: its state, the abstract and layout selection
// objects, and the selection utilities.
#include "selection/Selection.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "selection/IIntegratorTarget.h"
#include "selection/ILayoutTarget.h"
#include "selection/ISelectionMessage.h"
#include "selection/ISelectionUtils.h"
#include "application/HostSetup.h"
#include "commands/ISubject.h"
#include "document/DocumentManager.h"
#include "document/IDocument.h"
#include "ids/HostClassIDs.h"
#include "ids/HostImplIDs.h"
#include "object/Boss.h"
#include "object/CPMUnknown.h"
#include "object/IDataBase.h"
#include "object/ObjectModel.h"

namespace {
// The one active selection of the process. fItems belongs to the database of fDocument. The boss
// pointers each own one reference, are filled on first use and are given up through Drop.
struct SelectionState {
    host::SelectionKind fKind = host::SelectionKind::kNone;
    IDocument* fDocument = nullptr;
    UIDList fItems;
    host::Boss* fAbstract = nullptr;
    host::Boss* fLayout = nullptr;
    std::vector<std::pair<ClassID, host::Boss*>> fConcrete;  // registered by tests
};
SelectionState gSel;

// Compares the pointer with the open documents without dereferencing it, so it can be asked about
// a document that is already gone. Nil is never open.
bool DocumentIsOpen(IDocument* doc) {
    const auto& docs = host::DocumentManager::Get().Documents();
    return doc && std::find(docs.begin(), docs.end(), doc) != docs.end();
}

// The selection as it stands now: a selection of a closed document is none.
host::SelectionKind CurrentKind() {
    // Closing a document does not reset the selection; it is noticed here, on the next question.
    // Code must therefore call CurrentKind before it uses fDocument or fItems. With three items
    // selected in a document since closed, this answers kNone and empties the list, without
    // notifying observers.
    if (gSel.fKind != host::SelectionKind::kNone && !DocumentIsOpen(gSel.fDocument)) {
        gSel.fKind = host::SelectionKind::kNone;
        gSel.fDocument = nullptr;
        gSel.fItems = UIDList();
    }
    return gSel.fKind;
}

host::Boss* MakeObject(ClassID cls) {
    host::Boss* boss = host::ObjectModel::Get().CreateBoss(cls, nullptr, kInvalidUID);
    // The reference taken here is the one gSel holds, and Drop releases it.
    if (boss) boss->AddRef();
    return boss;
}

host::Boss* LayoutSelection() {
    if (!gSel.fLayout) gSel.fLayout = MakeObject(kLayoutSelectionBoss);
    return gSel.fLayout;
}

// The concrete selection objects behind the current selection, in order.
std::vector<host::Boss*> ConcreteSelections() {
    std::vector<host::Boss*> out;
    host::SelectionKind kind = CurrentKind();
    if (kind == host::SelectionKind::kNone) return out;
    // The layout object comes first and only for a layout selection. With one registered class,
    // kLayout gives two objects, kNonLayout one and kNone an empty list, provided the objects can
    // be made.
    if (kind == host::SelectionKind::kLayout)
        if (host::Boss* layout = LayoutSelection()) out.push_back(layout);
    // Bound by reference, so an object made here is stored in the registry and used again next
    // time. A copy would make and lose a new one on each call.
    for (auto& [cls, boss] : gSel.fConcrete) {
        if (!boss) boss = MakeObject(cls);
        if (boss) out.push_back(boss);
    }
    return out;
}

// Callers set the new state first, because observers may ask for the selection from within Change.
// The message is a local object that ends with this call.
void Notify(ISelectionMessage::MessageType type) {
    IPMUnknown* abstract = host::AbstractSelection();
    if (!abstract) return;
    InterfacePtr<ISubject> subject(abstract, UseDefaultIID());
    if (!subject) return;
    ISelectionMessage message(type, host::ActiveSelectionDocument());
    subject->Change(message.GetChange(), IID_ISELECTIONMESSAGE, &message);
}

class IntegratorTargetImpl : public CPMUnknown<IIntegratorTarget> {
public:
    explicit IntegratorTargetImpl(IPMUnknown* boss) : CPMUnknown<IIntegratorTarget>(boss) {}
    // Asks each concrete selection in order and skips those without the interface, so the result
    // may be empty.
    TargetSuiteCollection GetTarget(PMIID iid) const override {
        TargetSuiteCollection suites;
        for (host::Boss* concrete : ConcreteSelections())
            if (IPMUnknown* suite = concrete->QueryInterface(iid)) suites.emplace_back(suite);
        return suites;
    }
};
CREATE_PMINTERFACE(IntegratorTargetImpl, kIntegratorTargetImpl);

class LayoutTargetImpl : public CPMUnknown<ILayoutTarget> {
public:
    explicit LayoutTargetImpl(IPMUnknown* boss) : CPMUnknown<ILayoutTarget>(boss) {}
    UIDList GetUIDList(PMIID filter) const override {
        // CurrentKind has just confirmed that the document is open, which is what allows the
        // dereference below.
        if (CurrentKind() != host::SelectionKind::kLayout || gSel.fItems.IsEmpty()) return UIDList();
        IDataBase* db = gSel.fDocument->GetDocumentDataBase();
        UIDList out(db);
        if (!db) return out;
        for (UID uid : gSel.fItems.UIDs()) {
            // Drops deleted items and repeats while keeping the order of selection. For items 5,
            // 9, 5 with 9 deleted, the result is 5 alone, if it carries the filter interface.
            if (!db->IsValidUID(uid) || out.Contains(uid)) continue;
            InterfacePtr<IPMUnknown> carrier(db, uid, filter);
            if (carrier) out.Append(uid);
        }
        return out;
    }
};
CREATE_PMINTERFACE(LayoutTargetImpl, kLayoutTargetImpl);

class SelectionUtilsImpl : public CPMUnknown<ISelectionUtils> {
public:
    explicit SelectionUtilsImpl(IPMUnknown* boss) : CPMUnknown<ISelectionUtils>(boss) {}
    IPMUnknown* QuerySuite(PMIID iid, IPMUnknown* manager) const override {
        // Only the active selection is served, so a given manager yields nil.
        if (manager || CurrentKind() == host::SelectionKind::kNone) return nullptr;
        IPMUnknown* abstract = host::AbstractSelection();
        InterfacePtr<IIntegratorTarget> integrator(abstract, UseDefaultIID());
        // A suite is offered only when at least one concrete selection carries it. What is
        // returned is the abstract object's own interface, so the suite must be present on both
        // sides.
        if (!integrator || integrator->GetTarget(iid).empty()) return nullptr;
        return abstract->QueryInterface(iid);
    }
};
CREATE_PMINTERFACE(SelectionUtilsImpl, kSelectionUtilsImpl);

host::ClassDeclarer gSelectionClasses([] {
    auto& om = host::ObjectModel::Get();
    om.DeclareClass(kAbstractSelectionBoss, kInvalidClass,
                    {{IID_IINTEGRATORTARGET, kIntegratorTargetImpl}, {IID_ISUBJECT, kSubjectImpl}});
    om.DeclareClass(kLayoutSelectionBoss, kInvalidClass, {{IID_ILAYOUTTARGET, kLayoutTargetImpl}});
    om.AddIn(kUtilsBoss, {{IID_ISELECTIONUTILS, kSelectionUtilsImpl}});
});

// Takes the pointer by reference and clears it, so the next use makes a new object instead of
// touching a released one.
void Drop(host::Boss*& boss) {
    if (boss) boss->Release();
    boss = nullptr;
}

// Releases the objects and forgets the registered classes too; a later start must register them
// again.
host::ShutdownHook gSelectionShutdown([] {
    for (auto& entry : gSel.fConcrete) Drop(entry.second);
    gSel.fConcrete.clear();
    Drop(gSel.fLayout);
    Drop(gSel.fAbstract);
    gSel.fKind = host::SelectionKind::kNone;
    gSel.fDocument = nullptr;
    gSel.fItems = UIDList();
});
}  // namespace

namespace host {
void SelectPageItems(IDocument* document, const UIDList& items) {
    // Without a document there can be no layout selection, so nil selects nothing and the items
    // are ignored. Observers are told even when the selection is the same as before.
    gSel.fKind = document ? SelectionKind::kLayout : SelectionKind::kNone;
    gSel.fDocument = document;
    gSel.fItems = document ? items : UIDList();
    Notify(ISelectionMessage::kSelectionChanged);
}

void SelectNonLayout(IDocument* document) {
    gSel.fKind = document ? SelectionKind::kNonLayout : SelectionKind::kNone;
    gSel.fDocument = document;
    gSel.fItems = UIDList();
    Notify(ISelectionMessage::kSelectionChanged);
}

void SelectNothing() {
    gSel.fKind = SelectionKind::kNone;
    gSel.fDocument = nullptr;
    gSel.fItems = UIDList();
    Notify(ISelectionMessage::kSelectionChanged);
}

void NotifySelectionAttributeChanged() { Notify(ISelectionMessage::kSelectionAttributeChanged); }

SelectionKind ActiveSelectionKind() { return CurrentKind(); }

IDocument* ActiveSelectionDocument() { return CurrentKind() == SelectionKind::kNone ? nullptr : gSel.fDocument; }

UIDList ActiveSelectionItems() { return CurrentKind() == SelectionKind::kLayout ? gSel.fItems : UIDList(); }

// The caller borrows the pointer while gSel keeps the reference. If the object cannot be made, the
// result is nil and the next call tries again.
IPMUnknown* AbstractSelection() {
    if (!gSel.fAbstract) gSel.fAbstract = MakeObject(kAbstractSelectionBoss);
    return gSel.fAbstract;
}

void RegisterConcreteSelectionClass(ClassID cls) {
    // Registering a class again keeps its entry and any object already made, so one unregister
    // call removes it.
    for (const auto& entry : gSel.fConcrete)
        if (entry.first == cls) return;
    gSel.fConcrete.emplace_back(cls, nullptr);
}

void UnregisterConcreteSelectionClass(ClassID cls) {
    for (auto it = gSel.fConcrete.begin(); it != gSel.fConcrete.end(); ++it) {
        if (it->first != cls) continue;
        // The entry holds a plain pointer, so erasing it without Drop would leak the object. The
        // loop must end after the erase, which invalidates the iterator.
        Drop(it->second);
        gSel.fConcrete.erase(it);
        return;
    }
}
}  // namespace host
