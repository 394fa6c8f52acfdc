/*
 * Helpers for the panel's observers: finding widgets, grouping a user's edit into one undo step,
 * changing preferences by command and starting a labelling run. EditPrefs only changes the
 * settings and reports success; relabelling is a separate call, left to the caller.
 */
#include "TWTGPanelSupport.h"

#include "ITWTGDocPrefs.h"
#include "ITWTGPrefs.h"
#include "TWTGFrontDocument.h"
#include "TWTGTagwise.h"
#include "TWTGTrace.h"
#include "TWTGUtils.h"
#include "application/UtilsBoss.h"
#include "commands/CmdUtils.h"
#include "commands/ISubject.h"
#include "document/IDocument.h"
#include "object/InterfacePtr.h"
#include "ui/IControlView.h"
#include "ui/IPanelControlData.h"

namespace {
const char* const kFile = "TWTGPanelSupport";
}

namespace twtg {

void RelabelFrontDocument(int16 force) {
    IDocument* front = FrontDocument();
    if (!front) return;
    InterfacePtr<ITWTGDocPrefs> state(TWTGUtils::QueryDocPrefs(front));
    if (!state) {
        TW_FAIL(kFile);
        return;
    }
    // The force value does not override this: with labelling off, no run starts.
    if (!state->GetEnabled()) return;
    TWTGTagwise tagwise(front);
    tagwise.AddLabels(force);
}

IControlView* FindPanelWidget(const IPanelControlData* panel, WidgetID widget) {
    return panel ? panel->FindWidget(widget, kWholeTree) : nullptr;
}

WidgetID PanelSenderWidget(ISubject* subject) {
    InterfacePtr<IControlView> view(subject, UseDefaultIID());
    return view ? view->GetWidgetID() : kInvalidWidgetID;
}

PanelStep::PanelStep() : fSequence(CmdUtils::BeginCommandSequence()) {}

PanelStep::~PanelStep() {
    // The sequence pointer may be nil, and then there is nothing to close.
    if (fSequence) (void)CmdUtils::EndCommandSequence(fSequence);  // fails only for a sequence not open
}

bool EditPrefs(IDocument* document, const std::function<void(ITWTGPrefs* record)>& setters) {
    InterfacePtr<ICommand> cmd(TWTGUtils::CreateSetPrefsCmd(document));
    // The record is an interface of the command itself, so a nil command also ends in the failure
    // branch below.
    InterfacePtr<ITWTGPrefs> record(cmd, UseDefaultIID());
    if (!record) {
        TW_FAIL(kFile);
        return false;
    }
    // The setters fill only the command's record; the preferences themselves change when the
    // command is processed.
    setters(record.get());
    // A refused edit changed nothing, so there is nothing to relabel.
    return CmdUtils::ProcessCommand(cmd) == kSuccess;
}

}  // namespace twtg
