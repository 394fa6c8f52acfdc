/*
 * Carries out the plug-in's menu actions: showing the about information and switching whether
 * master pages are omitted. UpdateActionStates derives the switch's check mark from the
 * preferences, and DoAction hands each known action to its method. Toggling writes the opposite of
 * the stored value through a command and then relabels the context document, if there is one and
 * its labelling is on. The setting lives in the preferences; the component keeps no copy.
 */
#include "TWTGActionComponent.h"

#include "ITWTGDocPrefs.h"
#include "ITWTGPrefs.h"
#include "TWTGPanelIDs.h"
#include "TWTGPanelSupport.h"
#include "TWTGStringKeys.h"
#include "TWTGTagwise.h"
#include "TWTGTrace.h"
#include "TWTGUtils.h"
#include "commands/CmdUtils.h"
#include "object/Factory.h"
#include "document/IDocument.h"
#include "object/InterfacePtr.h"
#include "outside/ITWAdmin.h"
#include "ui/CAlert.h"
#include "ui/IActionStateList.h"
#include "ui/IActiveContext.h"

namespace {
const char* const kFile = "TWTGActionComponent";

// A null result is no error: the toggle still runs with it and just leaves out the relabelling.
IDocument* ContextDocument(IActiveContext* context) { return context ? context->GetContextDocument() : nullptr; }
}  // namespace

void TWTGActionComponent::UpdateActionStates(IActiveContext* context, IActionStateList* list, const PMPoint&,
                                             IPMUnknown*) {
    if (!list) return;
    for (int32 n = list->Length() - 1; n >= 0; --n) {
        if (list->GetNthAction(n) != kTWTGOmitMasterPagesActionID) continue;
        InterfacePtr<ITWTGPrefs> prefs(TWTGUtils::QueryPrefs(ContextDocument(context)));
        // Without preferences the item stays enabled but unchecked.
        list->SetNthActionState(n, prefs && prefs->GetOmitMasterPages() ? kEnabledAction | kSelectedAction
                                                                         : kEnabledAction);
    }
}

void TWTGActionComponent::DoAction(IActiveContext* context, ActionID actionID, const PMPoint&, IPMUnknown*) {
    switch (actionID) {
        case kTWTGAboutActionID:
        case kTWTGAboutMenuActionID: DoAbout(); break;
        case kTWTGOmitMasterPagesActionID: ToggleOmitMasterPages(context); break;
        default: break;
    }
}

void TWTGActionComponent::ToggleOmitMasterPages(IActiveContext* context) {
    IDocument* document = ContextDocument(context);
    InterfacePtr<ITWTGPrefs> prefs(TWTGUtils::QueryPrefs(document));
    if (!prefs) {
        TW_FAIL(kFile);
        return;
    }
    InterfacePtr<ICommand> cmd(TWTGUtils::CreateSetPrefsCmd(document));
    if (!cmd) {
        TW_FAIL(kFile);
        return;
    }
    InterfacePtr<ITWTGPrefs> record(cmd, UseDefaultIID());
    if (!record) {
        TW_FAIL(kFile);
        return;
    }
    // The setting and the relabelling it causes are one undo step.
    twtg::PanelStep step;
    // The new value is the opposite of the stored one, whatever the command's record starts with.
    // step lives until the method returns, so the relabelling below still falls inside it.
    record->SetOmitMasterPages(prefs->GetOmitMasterPages() ? kFalse : kTrue);
    // A menu action cannot fail: a refused change leaves the setting as it was.
    (void)CmdUtils::ProcessCommand(cmd);
    // The application's setting changes no document's labels.
    if (document) repaintDocument(document);
}

void TWTGActionComponent::repaintDocument(IDocument* document) {
    InterfacePtr<ITWTGDocPrefs> state(TWTGUtils::QueryDocPrefs(document));
    if (!state) {
        TW_FAIL(kFile);
        return;
    }
    // With labelling off the new setting is only stored, and no labels are built.
    if (!state->GetEnabled()) return;
    TWTGTagwise labeller(document);
    labeller.AddLabels(1);
}

void TWTGActionComponent::DoAbout() {
    InterfacePtr<ITWAdmin> admin(ITWAdmin::QueryTWAdmin());
    // The dialog is used only when the admin interface can be had; otherwise a plain alert shows
    // the about text.
    if (admin) {
        TWTGUtils::InvokeAboutDialog();
        return;
    }
    CAlert::ModalAlert(PMString(kTWTGAboutBoxStringKey), PMString("OK", PMString::kNoTranslate), PMString(),
                       PMString(), 1, 1);
}

CREATE_PMINTERFACE(TWTGActionComponent, kTWTGActionComponentImpl);
