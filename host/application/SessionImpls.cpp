// The session's own implementations and the host's base classes.
#include "application/HostSetup.h"
#include "application/IImplementationRegistry.h"
#include "application/ISession.h"
#include "application/IWorkspace.h"
#include "document/IDocument.h"
#include "ids/HostClassIDs.h"
#include "ids/HostImplIDs.h"
#include "object/CPMUnknown.h"
#include "object/DataBase.h"
#include "object/InterfacePtr.h"
#include "object/ObjectModel.h"
#include "object/ObjectUtils.h"

ISession* gSession = nullptr;

namespace host {
// A function-local static is built at the first call, so code that runs during static
// initialization can use it in whatever order the files start up. The returned reference lets
// callers assign the UID as well as read it.
UID& SessionWorkspaceUID() {
    static UID uid = kInvalidUID;
    return uid;
}
DataBase*& SessionDB() {
    static DataBase* db = nullptr;
    return db;
}
}  // namespace host

namespace {

class SessionImpl : public CPMUnknown<ISession> {
public:
    explicit SessionImpl(IPMUnknown* boss) : CPMUnknown<ISession>(boss) {}
    // Looks the workspace up by UID on each call and keeps no pointer to it. Until both the
    // database and the UID have been set, the answer is null, so callers must check it.
    IWorkspace* QueryWorkspace() const override {
        host::DataBase* db = host::SessionDB();
        UID uid = host::SessionWorkspaceUID();
        if (!db || uid == kInvalidUID) return nullptr;
        // The cast relies on the class table below, where IID_IWORKSPACE is paired with
        // WorkspaceImpl in both workspace classes.
        return static_cast<IWorkspace*>(db->Instantiate(uid, IID_IWORKSPACE));
    }
};
CREATE_PMINTERFACE(SessionImpl, kSessionImpl);

class ImplementationRegistryImpl : public CPMUnknown<IImplementationRegistry> {
public:
    explicit ImplementationRegistryImpl(IPMUnknown* boss) : CPMUnknown<IImplementationRegistry>(boss) {}
    void InstallImplementation(PluginID plugin, ImplementationID implID, CreateImplFn create, DestroyImplFn destroy,
                               SizeImplFn size, StreamImplFn stream) override {
        host::ObjectModel::Get().Install(
            plugin, FactoryEntry(FactoryEntry::Unlinked(), implID, create, destroy, size, stream));
    }
};
CREATE_PMINTERFACE(ImplementationRegistryImpl, kImplementationRegistryImpl);

class WorkspaceImpl : public CPMUnknown<IWorkspace> {
public:
    explicit WorkspaceImpl(IPMUnknown* boss) : CPMUnknown<IWorkspace>(boss) {}
    // One implementation serves two classes, so the answer comes from the class of the object it
    // sits on: kTrue on kWorkspaceBoss, kFalse on kDocWorkSpaceBoss.
    bool16 IsSessionWorkspace() const override { return ::GetClass(this) == kWorkspaceBoss ? kTrue : kFalse; }
};
CREATE_PMINTERFACE(WorkspaceImpl, kWorkspaceImpl);

// Each interface is paired with an implementation ID, which must be one that a CREATE_PMINTERFACE
// line registers.
host::ClassDeclarer gSessionClasses([] {
    auto& m = host::ObjectModel::Get();
    m.DeclareClass(kSessionBoss, kInvalidClass,
                   {{IID_ISESSION, kSessionImpl}, {IID_IIMPLEMENTATIONREGISTRY, kImplementationRegistryImpl}});
    m.DeclareClass(kWorkspaceBoss, kInvalidClass, {{IID_IWORKSPACE, kWorkspaceImpl}});
    m.DeclareClass(kDocWorkSpaceBoss, kInvalidClass, {{IID_IWORKSPACE, kWorkspaceImpl}});
});

}  // namespace
