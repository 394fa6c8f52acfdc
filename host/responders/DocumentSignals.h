#pragma once
// Sends document signals to the responder services: every class that
// carries IK2ServiceProvider and IResponder, from the loaded plug-ins'
// resources and from RegisterResponderClass. Each responder boss is made
// for the signal and destroyed after it.
#include "base/HostTypes.h"

class IDocument;

namespace host {
void RegisterResponderClass(ClassID cls);
void UnregisterResponderClass(ClassID cls);
// Calls Respond on every responder registered for `service`, with the document in the signal data.
void SendDocumentSignal(ServiceID service, IDocument* doc);
}  // namespace host
