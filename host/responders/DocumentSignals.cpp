// Document signals to responder services.
#include "responders/DocumentSignals.h"

#include <algorithm>
#include <vector>

#include "responders/IDocumentSignalData.h"
#include "responders/IK2ServiceProvider.h"
#include "responders/IResponder.h"
#include "responders/ISignalMgr.h"
#include "application/HostSetup.h"
#include "application/ResourceFile.h"
#include "document/IDocument.h"
#include "ids/HostClassIDs.h"
#include "ids/HostImplIDs.h"
#include "object/CPMUnknown.h"
#include "object/InterfacePtr.h"
#include "object/ObjectModel.h"
#include "object/ObjectUtils.h"

namespace {
// A function-local static, built on first use, so a registration made while other globals are
// still being initialised finds a constructed vector. RegisterResponderClass keeps it free of
// duplicates.
std::vector<ClassID>& Registered() {
    static std::vector<ClassID> v;
    return v;
}

// One object carries both the signal and its data; they share this state.
struct SignalState {
    ServiceID fSignal = 0;
    UIDRef fDoc;
    PMString fFile;
};
// Carries the signal into the constructors of the two implementations below, which get nothing but
// their boss. SendDocumentSignal fills it just before creating the signal object and clears it
// right after, so both implementations must be constructed between those two steps.
SignalState gCurrent;

class SignalMgrImpl : public CPMUnknown<ISignalMgr> {
public:
    // Takes a copy rather than a reference, so the object still answers its own signal after
    // gCurrent is reset or filled for another one.
    explicit SignalMgrImpl(IPMUnknown* boss) : CPMUnknown<ISignalMgr>(boss), fState(gCurrent) {}
    ServiceID GetServiceID() const override { return fState.fSignal; }

private:
    SignalState fState;
};
CREATE_PMINTERFACE(SignalMgrImpl, kSignalMgrImpl);

class DocumentSignalDataImpl : public CPMUnknown<IDocumentSignalData> {
public:
    explicit DocumentSignalDataImpl(IPMUnknown* boss) : CPMUnknown<IDocumentSignalData>(boss), fState(gCurrent) {}
    UIDRef GetDocument() const override { return fState.fDoc; }
    const PMString& GetFile() const override { return fState.fFile; }

private:
    SignalState fState;
};
CREATE_PMINTERFACE(DocumentSignalDataImpl, kDocumentSignalDataImpl);

host::ClassDeclarer gSignalClasses([] {
    host::ObjectModel::Get().DeclareClass(kDocumentSignalBoss, kInvalidClass,
                                          {{IID_ISIGNALMGR, kSignalMgrImpl}, {IID_IDOCUMENTSIGNALDATA, kDocumentSignalDataImpl}});
});

std::vector<ClassID> ResponderClasses() {
    std::vector<ClassID> out;
    for (const host::PlugInResources* r : host::AllPlugInResources())
        for (const auto& c : r->fClasses)
            for (const auto& [iid, impl] : c.fInterfaces)
                if (iid == IID_IK2SERVICEPROVIDER) out.push_back(c.fID);
    // A class that is both declared by a plug-in and registered by hand is listed once, so it does
    // not respond twice. Declared classes come first.
    for (ClassID c : Registered())
        if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
    return out;
}
}  // namespace

namespace host {
void RegisterResponderClass(ClassID cls) {
    // Repeated registration is ignored, so a single UnregisterResponderClass undoes it.
    if (std::find(Registered().begin(), Registered().end(), cls) == Registered().end()) Registered().push_back(cls);
}
void UnregisterResponderClass(ClassID cls) {
    Registered().erase(std::remove(Registered().begin(), Registered().end(), cls), Registered().end());
}

void SendDocumentSignal(ServiceID service, IDocument* doc) {
    gCurrent.fSignal = service;
    gCurrent.fDoc = ::GetUIDRef(doc);
    // Signals sent from here carry the document only, and GetFile answers an empty text.
    gCurrent.fFile.Clear();
    InterfacePtr<ISignalMgr> mgr(static_cast<ISignalMgr*>(::CreateObject(kDocumentSignalBoss, IID_ISIGNALMGR)));
    gCurrent = SignalState();
    if (!mgr) return;
    // The loop runs over a list built for this signal, so a responder may register or unregister
    // classes without disturbing it. Such a change counts from the next signal on.
    for (ClassID cls : ResponderClasses()) {
        InterfacePtr<IK2ServiceProvider> sp(static_cast<IK2ServiceProvider*>(::CreateObject(cls, IID_IK2SERVICEPROVIDER)));
        if (!sp) continue;
        K2Vector<ServiceID> ids;
        // A provider may serve several signals. Both forms are brought into one list, so the match
        // below is the same for either.
        if (sp->HasMultipleIDs()) sp->GetServiceIDs(ids);
        else ids.push_back(sp->GetServiceID());
        if (std::find(ids.begin(), ids.end(), service) == ids.end()) continue;
        InterfacePtr<IResponder> r(sp, UseDefaultIID());
        if (r) r->Respond(mgr);
    }
}
}  // namespace host
