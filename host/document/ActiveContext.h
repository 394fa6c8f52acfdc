#pragma once
// The active context and its document: the one commands and menu actions
// work on, set separately from the front document (ILayoutUIUtils).
class IDocument;
class IActiveContext;

namespace host {
void SetActiveContextDocument(IDocument* doc);
// Not referenced; nil when none.
IDocument* ActiveContextDocument();
// The host's one active context object, not referenced.
IActiveContext* GetActiveContext();
}  // namespace host
