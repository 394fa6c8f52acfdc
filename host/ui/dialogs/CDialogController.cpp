/*
 * Gives dialog code typed access to widget values by widget ID. Each getter and setter goes
 * through WidgetData, which finds the widget in the given panel, or else in the controller's own,
 * and asks it for the interface that holds the value. When that fails a diagnostic is noted,
 * getters return a neutral value and setters do nothing, so callers need no nil checks of their
 * own.
 */
#include "ui/CDialogController.h"

#include <cstdio>

#include "ids/HostImplIDs.h"
#include "object/Factory.h"
#include "object/InterfacePtr.h"
#include "ui/IControlView.h"
#include "ui/IPanelControlData.h"
#include "ui/ITextControlData.h"
#include "ui/ITextValue.h"
#include "ui/ITriStateControlData.h"
#include "ui/dialogs/DialogHost.h"

namespace {
// The widget's interface in the panel, or in the controller's own panel; nil
// (with a diagnostic) when missing.
template <typename T>
InterfacePtr<T> WidgetData(const CDialogController* c, const WidgetID& id, IPanelControlData* panel, PMIID iid) {
    // Declared outside the if so that the reference to the controller's own panel lasts until the
    // widget has been looked up; panel is only a raw pointer to it.
    InterfacePtr<IPanelControlData> own;
    if (!panel) {
        own = InterfacePtr<IPanelControlData>(c, UseDefaultIID());
        panel = own.get();
    }
    // Without a panel w stays nil, so a missing panel, widget or interface all end in the one
    // diagnostic below.
    IControlView* w = panel ? panel->FindWidget(id, kWholeTree) : nullptr;
    InterfacePtr<T> data(w, iid);
    if (!data) {
        // The fixed text takes 49 characters and two 32-bit hex numbers at most 16, so 80 bytes
        // hold the longest message with its terminator.
        char buf[80];
        std::snprintf(buf, sizeof buf, "dialog controller: no widget 0x%X with interface 0x%X", id, iid);
        host::ui::Diagnose(buf);
    }
    return data;
}
}  // namespace

// CDialogObserver takes a result other than kDefaultWidgetId as the widget at fault and keeps the
// dialog open.
WidgetID CDialogController::ValidateDialogFields(IActiveContext*) { return host::ui::BaseValidationResult(); }

int16 CDialogController::GetTriStateControlData(const WidgetID& widgetID, IPanelControlData* panel) const {
    auto d = WidgetData<ITriStateControlData>(this, widgetID, panel, IID_ITRISTATECONTROLDATA);
    return d ? d->GetState() : static_cast<int16>(ITriStateControlData::kUnselected);
}

PMString CDialogController::GetTextControlData(const WidgetID& widgetID, IPanelControlData* panel) const {
    auto d = WidgetData<ITextControlData>(this, widgetID, panel, IID_ITEXTCONTROLDATA);
    return d ? d->GetString() : PMString();
}

PMReal CDialogController::GetTextValue(const WidgetID& widgetID, IPanelControlData* panel, bool16* isBlank,
                                       bool16* isValid) const {
    auto d = WidgetData<ITextValue>(this, widgetID, panel, IID_ITEXTVALUE);
    if (d) return d->GetTextAsValue(isBlank, isValid);
    // Both flags are optional. A missing widget reads as not blank and not valid, which tells this
    // 0.0 apart from a zero in a real field.
    if (isBlank) *isBlank = kFalse;
    if (isValid) *isValid = kFalse;
    return 0.0;
}

void CDialogController::SetTriStateControlData(const WidgetID& widgetID, bool16 selected, IPanelControlData* panel,
                                               bool16 invalidate, bool16 notify) {
    auto d = WidgetData<ITriStateControlData>(this, widgetID, panel, IID_ITRISTATECONTROLDATA);
    // Any nonzero value selects, so only these two states can be set through here.
    if (d) d->SetState(selected ? ITriStateControlData::kSelected : ITriStateControlData::kUnselected, invalidate, notify);
}

void CDialogController::SetTextControlData(const WidgetID& widgetID, const PMString& text, IPanelControlData* panel,
                                           bool16 invalidate, bool16 notify) {
    auto d = WidgetData<ITextControlData>(this, widgetID, panel, IID_ITEXTCONTROLDATA);
    if (d) d->SetString(text, invalidate, notify, kTrue);
}

void CDialogController::SetTextValue(const WidgetID& widgetID, const PMReal& value, IPanelControlData* panel,
                                     bool16 invalidate, bool16 notify) {
    auto d = WidgetData<ITextValue>(this, widgetID, panel, IID_ITEXTVALUE);
    if (d) d->SetTextFromValue(value, invalidate, notify);
}

CREATE_PMINTERFACE(CDialogController, kDialogControllerImpl);
