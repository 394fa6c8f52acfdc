// The application on the session object, its document list and the active context.
#include "ui/IActiveContext.h"
#include "ui/IApplication.h"
#include "ui/IDialogMgr.h"
#include "ui/IDocumentList.h"
#include "ui/DocumentListNotice.h"
#include "application/HostSetup.h"
#include "commands/ISubject.h"
#include "document/ActiveContext.h"
#include "document/DocumentManager.h"
#include "ids/HostClassIDs.h"
#include "ids/HostImplIDs.h"
#include "object/Boss.h"
#include "object/CPMUnknown.h"
#include "object/Factory.h"
#include "object/InterfacePtr.h"
#include "object/ObjectModel.h"

namespace host {
namespace ui {
void CloseAllPanels();
void ReleaseActionComponents();
}  // namespace ui
}  // namespace host

namespace {
// Host-held objects, made on first use and dropped at shutdown.
host::Boss* gDocumentList = nullptr;
host::Boss* gDialogMgr = nullptr;
host::Boss* gContext = nullptr;
bool gShuttingDown = false;

host::Boss* Held(host::Boss*& slot, ClassID cls) {
    if (!slot && !gShuttingDown) {
        slot = host::ObjectModel::Get().CreateBoss(cls, nullptr, kInvalidUID);
        if (slot) slot->AddRef();
    }
    return slot;
}

class ApplicationImpl : public CPMUnknown<IApplication> {
public:
    explicit ApplicationImpl(IPMUnknown* boss) : CPMUnknown<IApplication>(boss) {}
    IDocumentList* QueryDocumentList() const override {
        host::Boss* b = Held(gDocumentList, kDocumentListBoss);
        return b ? static_cast<IDocumentList*>(b->QueryInterface(IID_IDOCUMENTLIST)) : nullptr;
    }
    IDialogMgr* QueryDialogMgr() const override {
        host::Boss* b = Held(gDialogMgr, kDialogMgrBoss);
        return b ? static_cast<IDialogMgr*>(b->QueryInterface(IID_IDIALOGMGR)) : nullptr;
    }
    IActiveContext* GetActiveContext() const override { return host::GetActiveContext(); }
};
CREATE_PMINTERFACE(ApplicationImpl, kApplicationImpl);

class DocumentListImpl : public CPMUnknown<IDocumentList> {
public:
    explicit DocumentListImpl(IPMUnknown* boss) : CPMUnknown<IDocumentList>(boss) {}
    int32 GetDocCount() const override {
        return static_cast<int32>(host::DocumentManager::Get().Documents().size());
    }
    IDocument* GetNthDoc(int32 index) const override {
        const auto& docs = host::DocumentManager::Get().Documents();
        return index >= 0 && index < GetDocCount() ? docs[index] : nullptr;
    }
};
CREATE_PMINTERFACE(DocumentListImpl, kDocumentListImpl);

class ActiveContextImpl : public CPMUnknown<IActiveContext> {
public:
    explicit ActiveContextImpl(IPMUnknown* boss) : CPMUnknown<IActiveContext>(boss) {}
    IDocument* GetContextDocument() const override { return host::ActiveContextDocument(); }
};
CREATE_PMINTERFACE(ActiveContextImpl, kActiveContextImpl);

host::ClassDeclarer gApplicationClasses([] {
    gShuttingDown = false;
    auto& m = host::ObjectModel::Get();
    m.AddIn(kSessionBoss, {{IID_IAPPLICATION, kApplicationImpl}});
    m.DeclareClass(kDocumentListBoss, kInvalidClass,
                   {{IID_IDOCUMENTLIST, kDocumentListImpl}, {IID_ISUBJECT, kSubjectImpl}});
    m.DeclareClass(kActiveContextBoss, kInvalidClass, {{IID_IACTIVECONTEXT, kActiveContextImpl}});
});

// One hook, so that panels detach (and plug-in objects on them go) while the
// document list and the dialog manager still exist, whatever the hooks' order.
host::ShutdownHook gApplicationShutdown([] {
    host::ui::CloseAllPanels();
    host::ui::ReleaseActionComponents();
    gShuttingDown = true;  // nothing is made again on the way down
    for (host::Boss** slot : {&gDocumentList, &gDialogMgr, &gContext}) {
        if (*slot) (*slot)->Release();
        *slot = nullptr;
    }
});
}  // namespace

namespace host {
IActiveContext* GetActiveContext() {
    Boss* b = Held(gContext, kActiveContextBoss);
    if (!b) return nullptr;
    auto* c = static_cast<IActiveContext*>(b->QueryInterface(IID_IACTIVECONTEXT));
    if (c) c->Release();  // the host holds the object
    return c;
}

void NotifyDocumentList(ClassID change, IDocument* doc) {
    // Nobody can be attached before the list was first asked for.
    if (!gDocumentList) return;
    InterfacePtr<ISubject> subject(gDocumentList, IID_ISUBJECT);
    if (subject) subject->Change(change, IID_IDOCUMENTLIST, doc);
}
}  // namespace host
