/*
 * Fills the comment field from the selected items when the dialog opens and, on OK, puts the
 * field's text on the items selected at that moment. Both directions ask the selection suite anew,
 * so no item list is kept between them. Storing goes through one command whose item list and label
 * record are filled first. What the command returns, and what the items hold, then decide whether
 * the user gets a message.
 */
#include "TWTGCommentDialogController.h"

#include "ITWTGLabelInfo.h"
#include "ITWTGPrefs.h"
#include "ITWTGSuite.h"
#include "TWTGDialogIDs.h"
#include "TWTGDialogSupport.h"
#include "TWTGStringKeys.h"
#include "TWTGSuiteHelper.h"
#include "TWTGTrace.h"
#include "TWTGUtils.h"
#include "application/UtilsBoss.h"
#include "commands/CmdUtils.h"
#include "document/IDocument.h"
#include "layout/IHierarchy.h"
#include "links/IDataLinkReference.h"
#include "object/IDataBase.h"
#include "object/Factory.h"
#include "object/InterfacePtr.h"
#include "selection/ISelectionUtils.h"
#include "ui/IActiveContext.h"
#include "ui/IControlView.h"
#include "ui/IPanelControlData.h"
#include "ui/ITextControlData.h"

namespace {
const char* const kFile = "TWTGCommentDialogController";

// The selection suite of the active selection, referenced; nil when the
// selection has nothing it serves.
ITWTGSuite* QuerySelectionSuite() {
    InterfacePtr<ISelectionUtils> selection(QueryUtils<ISelectionUtils>());
    return selection ? static_cast<ITWTGSuite*>(selection->QuerySuite(IID_ITWTGSUITE, nullptr)) : nullptr;
}
// Whether each item holds a placed image, whose label shows its comment.
bool EveryItemHoldsAnImage(const UIDList& items) {
    IDataBase* db = items.GetDataBase();
    for (UID item : items.UIDs()) {
        InterfacePtr<IHierarchy> h(db, item, UseDefaultIID());
        bool holds = false;
        // Looks at direct children and stops at the first that is a data link reference. An item
        // without a hierarchy skips the loop and counts as holding no image. An empty list would
        // give true, but ApplyDialogFields returns before asking with one.
        for (int32 i = 0; h && !holds && i < h->GetChildCount(); ++i) {
            InterfacePtr<IDataLinkReference> image(db, h->GetChildUID(i), UseDefaultIID());
            holds = image != nullptr;
        }
        if (!holds) return false;
    }
    return true;
}

void TellUser(const char* key) { TWTGUtils::InformationDialog(PMString(key, PMString::kTranslateDuringCall)); }
}  // namespace

void TWTGCommentDialogController::InitializeDialogFields(IActiveContext* context) {
    // Stays false on each early return below; it turns true after the field has been filled.
    SetInitialized(kFalse);
    InterfacePtr<ITWTGPrefs> prefs(TWTGUtils::QueryPrefs(context ? context->GetContextDocument() : nullptr));
    InterfacePtr<IPanelControlData> panel(this, UseDefaultIID());
    InterfacePtr<ITextControlData> field(twtg::FindDialogWidget(panel.get(), kTWTGCommentTextWidgetID),
                                         UseDefaultIID());
    if (!prefs || !field) {
        TW_FAIL(kFile);
        return;
    }
    InterfacePtr<ITWTGSuite> suite(QuerySelectionSuite());
    if (!suite) return;
    UIDList items;
    suite->getSelectedUIDs(items);
    TWTGSuiteHelper summary(&items);
    field->SetString(summary.GetComment(), kTrue, kTrue, kTrue);
    SetInitialized(kTrue);
}

void TWTGCommentDialogController::ApplyDialogFields(IActiveContext*, const WidgetID&) {
    const PMString text = GetTextControlData(kTWTGCommentTextWidgetID);
    InterfacePtr<ITWTGSuite> suite(QuerySelectionSuite());
    if (!suite) return;
    UIDList items;
    // A failed query and an empty selection both end here, without a message and before a command
    // is made.
    if (suite->getSelectedUIDs(items) != kSuccess || items.Length() == 0) return;
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kTWTGSetPageitemLabelInfoCmdBoss));
    // The record is an interface of the command itself, so the comment set on it travels with the
    // command. It is also nil when no command could be made.
    InterfacePtr<ITWTGLabelInfo> record(cmd, UseDefaultIID());
    if (!record) {
        TW_FAIL(kFile);
        TellUser(kTWTGCommentNotGivenStringKey);
        return;
    }
    cmd->SetItemList(items);
    // Cuts line breaks at the end of the text; those between lines of the comment are kept.
    record->SetComment(TWTGUtils::RemoveTrailingCRLF(text));
    // The user pressed OK: a comment that was not stored, or that no label
    // can show, is said rather than lost without a word.
    if (CmdUtils::ProcessCommand(cmd) != kSuccess)
        TellUser(kTWTGCommentNotGivenStringKey);
    else if (!EveryItemHoldsAnImage(items))
        TellUser(kTWTGCommentShownNowhereStringKey);
}

CREATE_PMINTERFACE(TWTGCommentDialogController, kTWTGCommentDialogControllerImpl);
