#include "TWTGRapportDialogController.h"

#include "ITWTGPrefs.h"
#include "TWTGDialogIDs.h"
#include "TWTGDialogSupport.h"
#include "TWTGRapportDialogColumns.h"
#include "TWTGTrace.h"
#include "TWTGUtils.h"
#include "commands/CmdUtils.h"
#include "object/Factory.h"
#include "object/InterfacePtr.h"
#include "ui/IControlView.h"
#include "ui/IPanelControlData.h"
#include "ui/ITriStateControlData.h"

namespace {
const char* const kFile = "TWTGRapportDialogController";
}

void TWTGRapportDialogController::InitializeDialogFields(IActiveContext*) {
    SetInitialized(kFalse);
    InterfacePtr<ITWTGPrefs> prefs(TWTGUtils::QueryPrefs(nullptr));
    InterfacePtr<IPanelControlData> panel(this, UseDefaultIID());
    if (!prefs || !panel) {
        TW_FAIL(kFile);
        return;
    }
    const twtg::RapportDialogColumn* columns = twtg::RapportDialogColumns();
    for (int32 i = 0; i < twtg::kRapportValueCount; ++i) {
        InterfacePtr<ITriStateControlData> box(twtg::FindDialogWidget(panel.get(), columns[i].fBox), UseDefaultIID());
        // A missing box ends the loop with the boxes before it already set and the dialog still
        // marked as not initialized.
        if (!box) {
            TW_FAIL(kFile);
            return;
        }
        // Indexed by the column's value rather than by i, so the getter belongs to this box even
        // if the rows of the dialog's table are reordered.
        const bool16 inUse = (prefs.get()->*twtg::RapportColumns()[columns[i].fValue].fInUse)();
        // The last argument suppresses the change notice, which the observer could otherwise take
        // for a tick by the user and answer by adding the column again.
        box->SetState(inUse ? ITriStateControlData::kSelected : ITriStateControlData::kUnselected, kFalse, kFalse);
    }
    SetInitialized(kTrue);
}

WidgetID TWTGRapportDialogController::ValidateDialogFields(IActiveContext* context) {
    return CDialogController::ValidateDialogFields(context);
}

void TWTGRapportDialogController::ApplyDialogFields(IActiveContext*, const WidgetID&) {
    InterfacePtr<ITWTGPrefs> prefs(TWTGUtils::QueryPrefs(nullptr));
    InterfacePtr<ICommand> cmd(prefs ? TWTGUtils::CreateSetPrefsCmd(static_cast<const IPMUnknown*>(prefs.get()))
                                     : nullptr);
    InterfacePtr<ITWTGPrefs> record(cmd, UseDefaultIID());
    if (!record) {
        TW_FAIL(kFile);
        return;
    }
    const twtg::RapportDialogColumn* columns = twtg::RapportDialogColumns();
    for (int32 i = 0; i < twtg::kRapportValueCount; ++i) {
        const bool16 checked = GetTriStateControlData(columns[i].fBox) == ITriStateControlData::kSelected;
        (record.get()->*columns[i].fSetInUse)(checked ? kTrue : kFalse);
    }
    // A dialog's OK cannot fail: a refused change leaves the settings as they were.
    (void)CmdUtils::ProcessCommand(cmd);
}

CREATE_PMINTERFACE(TWTGRapportDialogController, kTWTGRapportDialogControllerImpl);
