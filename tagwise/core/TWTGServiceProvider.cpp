// The responder service: the document signals the plug-in answers.
#include "TWTGID.h"
#include "TWTGResponder.h"
#include "ids/HostServiceIDs.h"
#include "object/Factory.h"

TWTGServiceProvider::TWTGServiceProvider(IPMUnknown* boss) : CServiceProvider(boss) {
    // The order matters for the first entry, which GetServiceID returns. A signal added here also
    // needs a case in TWTGDocResponder::Respond, whose default branch ignores it otherwise.
    fSupportedServiceIDs.push_back(kAfterNewDocSignalResponderService);
    fSupportedServiceIDs.push_back(kAfterOpenDocSignalResponderService);
    fSupportedServiceIDs.push_back(kBeforeCloseDocSignalResponderService);
}

TWTGServiceProvider::~TWTGServiceProvider() = default;

void TWTGServiceProvider::GetName(PMString* name) {
    if (name) *name = PMString("Tarnwick Tagwise Responder Service", PMString::kNoTranslate);
}

// Index 0 is valid because the constructor has filled the list. This gives the after-new signal
// alone; the full set comes from GetServiceIDs.
ServiceID TWTGServiceProvider::GetServiceID() { return fSupportedServiceIDs[0]; }

void TWTGServiceProvider::GetServiceIDs(K2Vector<ServiceID>& serviceIDs) {
    for (ServiceID id : fSupportedServiceIDs) serviceIDs.push_back(id);
}

CREATE_PMINTERFACE(TWTGServiceProvider, kTWTGServiceProviderImpl);
