#pragma once
// The front document, as the driver and the document manager set it.

class IDocument;

namespace host {
// The driver sets the front document (nil: none).
void SetFrontDocument(IDocument* doc);
IDocument* FrontDocument();
}  // namespace host
