#pragma once
// The active selection, as a test or the host program sets it (see
// Selection.md). Setting it tells the active selection's observers
// (kSelectionChangedMessage); NotifySelectionAttributeChanged tells them that
// something about the selected items changed.
#include "base/HostTypes.h"
#include "object/UIDList.h"

class IDocument;
class IPMUnknown;

namespace host {
enum class SelectionKind {
    kNone,       // nothing is selected: no suite of the selection is offered
    kLayout,     // page items of one document (possibly none of them)
    kNonLayout,  // something that is not page items (text, a table): the layout selection is not behind it
};

// Selects the page items of the document (a layout selection; an empty list
// is an empty layout selection). The items must be of the document's database.
void SelectPageItems(IDocument* document, const UIDList& items);
// A selection that is not page items, in the document.
void SelectNonLayout(IDocument* document);
// Nothing selected.
void SelectNothing();
void NotifySelectionAttributeChanged();

SelectionKind ActiveSelectionKind();
// The document of the selection (nil when none, or when it has been closed).
IDocument* ActiveSelectionDocument();
// The selected items as set (deleted ones included).
UIDList ActiveSelectionItems();

// The abstract selection object, not referenced (made on first use, after
// the plug-ins' add-ins are known).
IPMUnknown* AbstractSelection();

// Test hook: a further concrete selection class, behind every selection
// that is not kNone, after the layout selection. Its object is made on
// first use and dropped when the class is unregistered or the host stops.
void RegisterConcreteSelectionClass(ClassID cls);
void UnregisterConcreteSelectionClass(ClassID cls);
}  // namespace host
