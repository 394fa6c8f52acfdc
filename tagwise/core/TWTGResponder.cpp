// The document responder: attaches the document observer after a document
// was created or opened, and detaches it before the document closes.
#include "TWTGResponder.h"

#include "ITWTGDocPrefs.h"
#include "TWTGID.h"
#include "TWTGTrace.h"
#include "TWTGUtils.h"
#include "commands/IObserver.h"
#include "ids/HostServiceIDs.h"
#include "object/Factory.h"
#include "object/InterfacePtr.h"
#include "responders/IDocumentSignalData.h"
#include "responders/ISignalMgr.h"

namespace {
const char* const kFile = "TWTGResponder";
}

// Each missing piece ends the call quietly, except missing document preferences, which are traced
// as a failure.
void TWTGDocResponder::Respond(ISignalMgr* signalMgr) {
    if (!signalMgr) return;
    const ServiceID signal = signalMgr->GetServiceID();
    InterfacePtr<IDocumentSignalData> data(signalMgr, UseDefaultIID());
    if (!data) return;
    const UIDRef document = data->GetDocument();

    switch (signal) {
        case kAfterNewDocSignalResponderService:
        case kAfterOpenDocSignalResponderService: {
            InterfacePtr<IObserver> observer(document, IID_ITWTGDOCOBSERVER);
            if (!observer) return;
            // Attaching comes before the preferences lookup, so a document whose preferences
            // cannot be found still ends up attached, with the observer's enabled state left as it
            // was.
            observer->AutoAttach();
            InterfacePtr<ITWTGDocPrefs> docPrefs(TWTGUtils::QueryDocPrefs(observer));
            if (!docPrefs) {
                TW_FAIL(kFile);
                return;
            }
            // Only the off case needs a call here. The observer stays attached while disabled, so
            // TWTGSetDocPrefsCmd can later switch it on with SetEnabled alone.
            if (!docPrefs->GetEnabled()) observer->SetEnabled(kFalse);
            break;
        }
        case kBeforeCloseDocSignalResponderService: {
            InterfacePtr<IObserver> observer(document, IID_ITWTGDOCOBSERVER);
            // Detaches whatever the enabled flag says, because attaching did not depend on it
            // either.
            if (observer) observer->AutoDetach();
            break;
        }
        default:
            break;
    }
}

CREATE_PMINTERFACE(TWTGDocResponder, kTWTGDocResponderImpl);
