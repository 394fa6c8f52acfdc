#pragma once
// The active context's document: the one commands and menu actions work on.
// Set separately from the front document (ILayoutUIUtils).
class IDocument;

namespace host {
void SetActiveContextDocument(IDocument* doc);
// Not referenced; nil when none.
IDocument* ActiveContextDocument();
}  // namespace host
