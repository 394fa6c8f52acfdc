#pragma once
// How the host tells the document list's observers of a change.
#include "base/HostTypes.h"

class IDocument;

namespace host {
// Sent by the document manager and the front-document setter.
void NotifyDocumentList(ClassID change, IDocument* doc);
}  // namespace host
