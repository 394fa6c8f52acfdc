// Finding the plug-in's preference objects for a host object.
#include "ITWTGDocPrefs.h"
#include "ITWTGPrefs.h"
#include "TWTGTrace.h"
#include "TWTGUtils.h"
#include "application/ISession.h"
#include "application/IWorkspace.h"
#include "document/IDocument.h"
#include "object/InterfacePtr.h"
#include "object/ObjectUtils.h"

namespace {
const char* const kFile = "TWTGUtilsLookup";

// The object's own interface, else the session workspace's, else the one
// on the document's workspace.
IPMUnknown* QueryFor(const IPMUnknown* object, PMIID iid) {
    if (!object) object = gSession;
    if (!object) return nullptr;
    if (IPMUnknown* own = object->QueryInterface(iid)) return own;
    if (gSession && ::SameBoss(object, gSession)) {
        InterfacePtr<IWorkspace> ws(gSession->QueryWorkspace());
        return ws ? ws->QueryInterface(iid) : nullptr;
    }
    InterfacePtr<IDocument> doc(object, IID_IDOCUMENT);
    if (doc) {
        InterfacePtr<IPMUnknown> wsIface(doc->GetDocWorkSpace(), iid);
        return wsIface.forget();
    }
    TW_FAIL(kFile);
    return nullptr;
}
}  // namespace

ITWTGPrefs* TWTGUtils::QueryPrefs(const IPMUnknown* object) {
    return static_cast<ITWTGPrefs*>(QueryFor(object, IID_ITWTGPREFS));
}

ITWTGDocPrefs* TWTGUtils::QueryDocPrefs(const IPMUnknown* object) {
    return static_cast<ITWTGDocPrefs*>(QueryFor(object, IID_ITWTGDOCPREFS));
}
