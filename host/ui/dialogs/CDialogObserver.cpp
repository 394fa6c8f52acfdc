/*
 * Turns presses of a dialog's OK and Cancel buttons into its ending. AutoAttach subscribes to the
 * two buttons, Update receives their messages, and for OK it has the dialog's controller validate
 * and then apply the fields before CloseDialog requests the close. The ending travels from Update
 * to CloseDialog in the file-wide gClosingEnd, so it has to be set directly before that call.
 */
#include "ui/CDialogObserver.h"

#include "ids/HostClassIDs.h"
#include "ids/HostImplIDs.h"
#include "object/Factory.h"
#include "object/InterfacePtr.h"
#include "ui/IActiveContext.h"
#include "document/ActiveContext.h"
#include "ui/IControlView.h"
#include "ui/IDialogController.h"
#include "ui/IPanelControlData.h"
#include "ui/dialogs/DialogHost.h"

namespace {
// The ending the next CloseDialog of an observer reports; set by the base
// Update before it closes (one dialog's Update runs at a time per button).
host::ui::DialogEnd gClosingEnd = host::ui::DialogEnd::kClosed;
}  // namespace

IPanelControlData* CDialogObserver::QueryPanelControlData() const {
    // The caller owns the reference that QueryInterface adds; AutoAttach and AutoDetach hand it to
    // an InterfacePtr.
    return static_cast<IPanelControlData*>(QueryInterface(IID_IPANELCONTROLDATA));
}

void CDialogObserver::AttachToWidget(const WidgetID& widgetID, const PMIID& protocol, IPanelControlData* panel) {
    IControlView* w = panel ? panel->FindWidget(widgetID, kWholeTree) : nullptr;
    InterfacePtr<ISubject> subject(w, UseDefaultIID());
    // False only when it is attached already.
    if (subject) (void)subject->AttachObserver(this, protocol, GetAttachIID());
}

void CDialogObserver::DetachFromWidget(const WidgetID& widgetID, const PMIID& protocol, IPanelControlData* panel) {
    IControlView* w = panel ? panel->FindWidget(widgetID, kWholeTree) : nullptr;
    InterfacePtr<ISubject> subject(w, UseDefaultIID());
    if (subject) subject->DetachObserver(this, protocol, GetAttachIID());
}

void CDialogObserver::AutoAttach() {
    CObserver::AutoAttach();
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    AttachToWidget(kOKButtonWidgetID, IID_IBOOLEANCONTROLDATA, panel);
    AttachToWidget(kCancelButtonWidgetID, IID_IBOOLEANCONTROLDATA, panel);
}

// Widgets and protocol must match those in AutoAttach, since a subscription is removed under the
// protocol it was made with.
void CDialogObserver::AutoDetach() {
    CObserver::AutoDetach();
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    DetachFromWidget(kOKButtonWidgetID, IID_IBOOLEANCONTROLDATA, panel);
    DetachFromWidget(kCancelButtonWidgetID, IID_IBOOLEANCONTROLDATA, panel);
}

void CDialogObserver::Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol, void* changedBy) {
    CObserver::Update(theChange, theSubject, protocol, changedBy);
    // The driver's Click sends this message on two protocols for one press. Letting only the
    // boolean one through makes a press count once, even if a derived observer also listens on the
    // other.
    if (theChange != kTrueStateMessage || protocol != IID_IBOOLEANCONTROLDATA) return;
    InterfacePtr<IControlView> view(theSubject, UseDefaultIID());
    if (!view) return;
    const WidgetID id = view->GetWidgetID();
    if (id == kOKButtonWidgetID) {
        InterfacePtr<IDialogController> controller(this, UseDefaultIID());
        IActiveContext* context = host::GetActiveContext();
        if (controller) {
            WidgetID bad = controller->ValidateDialogFields(context);
            if (bad != kDefaultWidgetId) {
                // Returning here leaves the dialog open with nothing applied, so the user can
                // correct the field and press OK again.
                host::ui::FocusDialogWidget(this, bad);
                return;
            }
            // Also reached when the base validation stands; without a controller both steps are
            // skipped and OK simply closes.
            controller->ApplyDialogFields(context, kOKButtonWidgetID);
        }
        // Set only after ApplyDialogFields, because a dialog opened and closed in there would
        // reset the shared value to kClosed.
        gClosingEnd = host::ui::DialogEnd::kOK;
        CloseDialog();
    } else if (id == kCancelButtonWidgetID) {
        // Cancel neither validates nor applies, so the fields' contents are left unused.
        gClosingEnd = host::ui::DialogEnd::kCancel;
        CloseDialog();
    }
}

void CDialogObserver::CloseDialog() {
    host::ui::RequestDialogClose(this, gClosingEnd);
    // After the reset, a CloseDialog that does not come from one of the two buttons reports
    // kClosed instead of the previous button's ending.
    gClosingEnd = host::ui::DialogEnd::kClosed;
}

CREATE_PMINTERFACE(CDialogObserver, kDialogObserverImpl);
