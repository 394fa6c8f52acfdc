#include "TWTGDialogSupport.h"

#include "ITWTGDocPrefs.h"
#include "TWTGTagwise.h"
#include "TWTGTrace.h"
#include "TWTGUtils.h"
#include "application/ISession.h"
#include "commands/IObserver.h"
#include "commands/ISubject.h"
#include "document/IDocument.h"
#include "ids/HostClassIDs.h"
#include "object/InterfacePtr.h"
#include "ui/IActiveContext.h"
#include "ui/IApplication.h"
#include "ui/IControlView.h"
#include "ui/IPanelControlData.h"

namespace {
const char* const kFile = "TWTGDialogSupport";

// The subject comes back referenced, so callers hold it in an InterfacePtr; the view it is taken
// from is not referenced and must not be released.
ISubject* QueryWidgetSubject(const IPanelControlData* panel, WidgetID widget) {
    IControlView* view = twtg::FindDialogWidget(panel, widget);
    return view ? static_cast<ISubject*>(view->QueryInterface(IID_ISUBJECT)) : nullptr;
}
}  // namespace

namespace twtg {

IControlView* FindDialogWidget(const IPanelControlData* panel, WidgetID widget) {
    return panel ? panel->FindWidget(widget, kWholeTree) : nullptr;
}

bool AttachDialogWidget(IObserver* observer, const IPanelControlData* panel, WidgetID widget, PMIID protocol) {
    InterfacePtr<ISubject> subject(QueryWidgetSubject(panel, widget));
    if (!subject || !observer) {
        TW_FAIL(kFile);
        return false;
    }
    (void)subject->AttachObserver(observer, protocol, IID_IOBSERVER);  // false only when attached already
    return true;
}

bool DetachDialogWidget(IObserver* observer, const IPanelControlData* panel, WidgetID widget, PMIID protocol) {
    InterfacePtr<ISubject> subject(QueryWidgetSubject(panel, widget));
    if (!subject || !observer) {
        TW_FAIL(kFile);
        return false;
    }
    // Has to name the same protocol and observer interface as the attachment, or that attachment
    // stays in place.
    subject->DetachObserver(observer, protocol, IID_IOBSERVER);
    return true;
}

bool EnableDialogWidget(const IPanelControlData* panel, WidgetID widget, bool16 enable) {
    IControlView* view = FindDialogWidget(panel, widget);
    if (!view) {
        TW_FAIL(kFile);
        return false;
    }
    if (enable)
        view->Enable(kTrue, kTrue);
    else
        view->Disable(kTrue);
    return true;
}

WidgetID SenderWidget(ISubject* subject) {
    // The subject and the view are two interfaces of the same widget, so the one leads to the
    // other.
    InterfacePtr<IControlView> view(subject, UseDefaultIID());
    return view ? view->GetWidgetID() : kInvalidWidgetID;
}

bool IsOKPress(const ClassID& change, ISubject* subject) {
    // Both tests are needed, as other widgets send kTrueStateMessage too, for example a ticked
    // check box.
    return change == kTrueStateMessage && SenderWidget(subject) == kOKButtonWidgetID;
}

IDocument* DialogContextDocument() {
    InterfacePtr<IApplication> application(gSession, UseDefaultIID());
    IActiveContext* context = application ? application->GetActiveContext() : nullptr;
    return context ? context->GetContextDocument() : nullptr;
}

bool RelabelWhenEnabled(IDocument* document) {
    InterfacePtr<ITWTGDocPrefs> docPrefs(TWTGUtils::QueryDocPrefs(document));
    if (!docPrefs) {
        TW_FAIL(kFile);
        return false;
    }
    // Labelling that is switched off counts as success: nothing is rebuilt and the result is true.
    if (docPrefs->GetEnabled()) {
        TWTGTagwise labeller(document);
        labeller.AddLabels(1);
    }
    return true;
}

}  // namespace twtg
