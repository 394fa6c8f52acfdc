/*
 * Keeps the ordered list of report column keys while the dialog is open and mirrors it in the list
 * box. AutoAttach fills the list from the preferences; after that, ticking a box appends its key,
 * unticking removes it and the move buttons swap neighbours, with the rows rebuilt after each
 * change. On OK the base class handles the press first, then the list is stored within the same
 * undo step. The IBoolData beside this observer receives the outcome: true when the list was
 * stored, false on Cancel or failure.
 */
#include "TWTGRapportDialogObserver.h"

#include <optional>

#include "ITWTGPrefs.h"
#include "TWTGDialogIDs.h"
#include "TWTGDialogSupport.h"
#include "TWTGRapportDialogColumns.h"
#include "TWTGStringKeys.h"
#include "TWTGTrace.h"
#include "TWTGUtils.h"
#include "commands/CmdUtils.h"
#include "commands/IBoolData.h"
#include "ids/HostClassIDs.h"
#include "object/Factory.h"
#include "ui/IControlView.h"
#include "ui/IListBoxController.h"
#include "ui/IPanelControlData.h"
#include "ui/SDKListBoxHelper.h"

namespace {
const char* const kFile = "TWTGRapportDialogObserver";

// The widgets observed, in the order of attachment: the move buttons, then
// the column boxes in the fixed column order.
template <typename F>
void ForEachObservedWidget(F f) {
    // Attaching and detaching both run through here, so the two cannot come to cover different
    // widgets.
    f(kTWTGRapportMoveUpWidgetID);
    f(kTWTGRapportMoveDownWidgetID);
    const twtg::RapportDialogColumn* columns = twtg::RapportDialogColumns();
    for (int32 i = 0; i < twtg::kRapportValueCount; ++i) f(columns[i].fBox);
}

PMString ColumnKey(const twtg::RapportDialogColumn& column) {
    // The key is what identifies a column in fRapportStrings; it comes from the report's own
    // table, found by the column's value.
    return PMString(twtg::RapportColumns()[column.fValue].fKey);
}
}  // namespace

TWTGRapportDialogObserver::TWTGRapportDialogObserver(IPMUnknown* boss) : CDialogObserver(boss) {}

TWTGRapportDialogObserver::~TWTGRapportDialogObserver() = default;

void TWTGRapportDialogObserver::AttachWidget(const InterfacePtr<IPanelControlData>& panel, const WidgetID& widgetID,
                                             const PMIID& protocol) {
    twtg::AttachDialogWidget(this, panel.get(), widgetID, protocol);
}

void TWTGRapportDialogObserver::DetachWidget(const InterfacePtr<IPanelControlData>& panel, const WidgetID& widgetID,
                                             const PMIID& protocol) {
    twtg::DetachDialogWidget(this, panel.get(), widgetID, protocol);
}

void TWTGRapportDialogObserver::AutoAttach() {
    CDialogObserver::AutoAttach();
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    if (!panel) {
        TW_FAIL(kFile);
        return;
    }
    // Done before the preferences are read, so the widgets are observed even if the list cannot be
    // filled.
    ForEachObservedWidget([&](WidgetID w) { AttachWidget(panel, w, IID_ITRISTATECONTROLDATA); });

    InterfacePtr<ITWTGPrefs> prefs(TWTGUtils::QueryPrefs(nullptr));
    if (!prefs) {
        TW_FAIL(kFile);
        return;
    }
    fRapportStrings = prefs->getRapportStrings();
    const twtg::RapportColumn* columns = twtg::RapportColumns();
    // With no stored order, the columns in use are listed in the fixed column order. If page, size
    // and comment are in use, the list starts as those three keys.
    if (fRapportStrings.empty()) {
        for (int32 i = 0; i < twtg::kRapportValueCount; ++i)
            if ((prefs.get()->*columns[i].fInUse)()) fRapportStrings.Append(PMString(columns[i].fKey));
    } else if (prefs->getUseRapportComment()) {
        // A stored list can lack the comment column although its flag is on. The key is then added
        // at the end, as otherwise the box would be ticked with no row to move or remove.
        const PMString comment(kTWTGRapportCommentStringKey);
        bool listed = false;
        for (const PMString& key : fRapportStrings) listed = listed || key.IsEqual(comment);
        if (!listed) fRapportStrings.Append(comment);
    }
    updateRapportStringList();
}

void TWTGRapportDialogObserver::AutoDetach() {
    CDialogObserver::AutoDetach();
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    if (!panel) {
        TW_FAIL(kFile);
        return;
    }
    // Must use the protocol given in AutoAttach, or the observer stays attached.
    ForEachObservedWidget([&](WidgetID w) { DetachWidget(panel, w, IID_ITRISTATECONTROLDATA); });
}

void TWTGRapportDialogObserver::Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol,
                                       void* changedBy) {
    // The controller's flags and this observer's list are one undo step.
    std::optional<CmdUtils::SequenceContext> step;
    // Opened before the base class sees the press, so that commands run from there fall into the
    // sequence. It lasts until Update returns, by whichever path; for other messages it stays
    // empty.
    if (twtg::IsOKPress(theChange, theSubject)) step.emplace();

    CDialogObserver::Update(theChange, theSubject, protocol, changedBy);
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    const WidgetID widget = twtg::SenderWidget(theSubject);
    if (!panel || widget == kInvalidWidgetID) {
        TW_FAIL(kFile);
        return;
    }
    // Nil for the move, OK and Cancel buttons, which is how the branches below tell them from the
    // column boxes.
    const twtg::RapportDialogColumn* column = twtg::FindRapportDialogColumn(widget);
    // Unticking a column is the one false-state message that changes the list; those of other
    // widgets end here.
    if (theChange == kFalseStateMessage) {
        if (column) removeFromRapportList(ColumnKey(*column));
        return;
    }
    if (theChange != kTrueStateMessage) return;
    if (column) {
        addToRapportList(ColumnKey(*column));
    } else if (widget == kTWTGRapportMoveUpWidgetID) {
        moveStringKeyUp();
    } else if (widget == kTWTGRapportMoveDownWidgetID) {
        moveStringKeyDown();
    } else if (widget == kOKButtonWidgetID || widget == kCancelButtonWidgetID) {
        // Fetched before anything is stored, so without a place for the answer the list is not
        // stored either.
        InterfacePtr<IBoolData> answer(this, UseDefaultIID());
        if (!answer) {
            TW_FAIL(kFile);
            return;
        }
        // The edited list is simply not written, so the stored one remains as it was.
        if (widget == kCancelButtonWidgetID) {
            answer->Set(kFalse);
            return;
        }
        // Columns that could not be stored stop the report, and the flags
        // stored with them are taken back.
        bool stored = storeRapportList();
        answer->Set(stored ? kTrue : kFalse);
        if (!stored && step && step->IsValid()) step->Abort();
    }
}

bool TWTGRapportDialogObserver::storeRapportList() {
    InterfacePtr<ITWTGPrefs> prefs(TWTGUtils::QueryPrefs(nullptr));
    InterfacePtr<ICommand> cmd(prefs ? TWTGUtils::CreateSetPrefsCmd(static_cast<const IPMUnknown*>(prefs.get()))
                                     : nullptr);
    InterfacePtr<ITWTGPrefs> record(cmd, UseDefaultIID());
    if (!record) {
        TW_FAIL(kFile);
        return false;
    }
    // Replaces the stored list as a whole; its order is the order of the rows. An empty list is
    // stored as such, and the next AutoAttach then rebuilds it from the use flags.
    record->setRapportString(fRapportStrings);
    if (CmdUtils::ProcessCommand(cmd) != kSuccess) {
        TW_FAIL(kFile);
        return false;
    }
    return true;
}

void TWTGRapportDialogObserver::addToRapportList(PMString key) {
    // New keys go to the end, so unticking and reticking a column moves it there: A, B, C becomes
    // B, C, A when A is taken out and put back.
    fRapportStrings.Append(key);
    updateRapportStringList();
}

void TWTGRapportDialogObserver::removeFromRapportList(PMString key) {
    for (int32 i = 0; i < fRapportStrings.Length(); ++i) {
        // Takes out the first match and stops, because Remove shifts the later entries. A key that
        // is not listed leaves the list unchanged.
        if (fRapportStrings[i].IsEqual(key)) {
            fRapportStrings.Remove(i);
            break;
        }
    }
    updateRapportStringList();
}

// Rebuilds the rows so that row i shows fRapportStrings[i]; the move methods rely on this when
// they use the selected row as an index. The selection is not restored here, so they set it again
// afterwards.
void TWTGRapportDialogObserver::updateRapportStringList() {
    SDKListBoxHelper list(this, kTWTGPluginID, kTWTGRapportListWidgetID, kInvalidWidgetID);
    if (!list.FindCurrentListBox()) {
        TW_FAIL(kFile);
        return;
    }
    list.EmptyCurrentListBox();
    for (const PMString& key : fRapportStrings) {
        // A copy is translated for display. The list itself must keep the untranslated keys, as
        // removal compares against them and they are what is stored.
        PMString shown(key);
        shown.Translate();
        list.AddElement(shown, kTWTGRapportListElementTextWidgetID, -2);
    }
}

void TWTGRapportDialogObserver::moveStringKeyUp() {
    const int32 s = selectedRow();
    // The first row has nowhere to go, and -1 for no selection stops here too. The upper bound
    // keeps a row beyond the list from being used as an index.
    if (s <= 0 || s >= fRapportStrings.Length()) return;
    std::swap(fRapportStrings[s - 1], fRapportStrings[s]);
    updateRapportStringList();
    // Follows the rebuild, which replaced the rows, and keeps the moved column selected: from row
    // 3 it goes to row 2, so pressing again moves it on.
    selectRow(s - 1);
}

void TWTGRapportDialogObserver::moveStringKeyDown() {
    // Signed: no selection (-1) and the last row move nothing.
    const int32 s = selectedRow();
    // With three entries the limit is 2: row 1 swaps with row 2, while row 2 stays. For an empty
    // list the limit is -1, which turns away whatever row is given.
    if (s < 0 || s >= fRapportStrings.Length() - 1) return;
    std::swap(fRapportStrings[s], fRapportStrings[s + 1]);
    updateRapportStringList();
    selectRow(s + 1);
}

int32 TWTGRapportDialogObserver::selectedRow() const {
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    InterfacePtr<IListBoxController> list(twtg::FindDialogWidget(panel.get(), kTWTGRapportListWidgetID),
                                          UseDefaultIID());
    // A missing list box reads the same as no selection, so both move methods then do nothing.
    return list ? list->GetSelected() : -1;
}

void TWTGRapportDialogObserver::selectRow(int32 row) {
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    InterfacePtr<IListBoxController> list(twtg::FindDialogWidget(panel.get(), kTWTGRapportListWidgetID),
                                          UseDefaultIID());
    // Without a list box the new order still stands in fRapportStrings; just the highlight is left
    // out.
    if (list) list->Select(row, kTrue, kTrue);
}

CREATE_PMINTERFACE(TWTGRapportDialogObserver, kTWTGRapportDialogObserverImpl);
