/*
 * Finds a list box under the owner view and adds, counts and removes its rows. Each method looks
 * the list box up anew through FindCurrentListBox, then works on the row container inside it,
 * while the selection is kept apart in the list box's controller and has to be updated after rows
 * go.
 */
#include "ui/SDKListBoxHelper.h"

#include "object/InterfacePtr.h"
#include "ui/IControlView.h"
#include "ui/IListBoxController.h"
#include "ui/IPanelControlData.h"
#include "ui/ITextControlData.h"
#include "ui/widgets/WidgetBuilder.h"

namespace {
InterfacePtr<IPanelControlData> Rows(IControlView* listBox) {
    return InterfacePtr<IPanelControlData>(host::ui::RowContainer(listBox), UseDefaultIID());
}

// Selects the current index again, so the controller gets to handle it against the new number of
// rows.
void KeepSelectionInRange(IControlView* listBox) {
    InterfacePtr<IListBoxController> c(listBox, UseDefaultIID());
    if (c) c->Select(c->GetSelected(), kFalse, kFalse);
}
}  // namespace

IControlView* SDKListBoxHelper::FindCurrentListBox() const {
    InterfacePtr<IPanelControlData> panel(fOwner, UseDefaultIID());
    // With an owner widget set, the search is narrowed to the part of the tree below it; 0
    // searches the whole owner.
    if (panel && fOwnerWidget != 0) {
        IControlView* holder = panel->FindWidget(fOwnerWidget, kWholeTree);
        panel = InterfacePtr<IPanelControlData>(holder, UseDefaultIID());
    }
    return panel ? panel->FindWidget(fListBox, kWholeTree) : nullptr;
}

int32 SDKListBoxHelper::GetElementCount() const {
    InterfacePtr<IPanelControlData> rows = Rows(FindCurrentListBox());
    return rows ? rows->Length() : 0;
}

void SDKListBoxHelper::EmptyCurrentListBox() {
    IControlView* listBox = FindCurrentListBox();
    InterfacePtr<IPanelControlData> rows = Rows(listBox);
    if (rows) rows->ReleaseAll();
    InterfacePtr<IListBoxController> c(listBox, UseDefaultIID());
    // The selection is an index, so it must not outlive the rows it counted.
    if (c) c->DeselectAll(kFalse, kFalse);
}

void SDKListBoxHelper::AddElement(const PMString& text, WidgetID textWidget, int32 atIndex) {
    IControlView* listBox = FindCurrentListBox();
    if (!listBox) return;
    InterfacePtr<IControlView> row(host::ui::AddListRow(listBox, atIndex));
    InterfacePtr<IPanelControlData> cells(row, UseDefaultIID());
    // If the row has no such cell, the row stays in the list without the text.
    IControlView* cell = cells ? cells->FindWidget(textWidget, kWholeTree) : nullptr;
    InterfacePtr<ITextControlData> data(cell, UseDefaultIID());
    if (data) data->SetString(text, kFalse, kFalse, kTrue);
}

void SDKListBoxHelper::RemoveElementAt(int32 index) {
    IControlView* listBox = FindCurrentListBox();
    InterfacePtr<IPanelControlData> rows = Rows(listBox);
    if (!rows) return;
    rows->RemoveWidget(index);
    // Must follow the removal, as the index is to be handled with the row already gone.
    KeepSelectionInRange(listBox);
}
