#pragma once
// The document object (kDocBoss), as the document manager makes it.
#include "base/UID.h"

class IDocument;

namespace host {
// Sets the UID of a new document's workspace, in the document's own database.
void SetDocumentWorkspace(IDocument* doc, UID workspace);
}  // namespace host
