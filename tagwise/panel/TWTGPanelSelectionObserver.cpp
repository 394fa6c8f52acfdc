/*
 * Refreshes the panel's label controls from the current selection. Both selection handlers lead to
 * DoUpdate, which first lets an older front document migrate, then asks the selection suite for
 * the labelled items and has TWTGSuiteHelper condense them into one summary. That summary ends in
 * one of three displays: nothing selected, differing comments, or one common comment. Each display
 * sets the visibility of both comment widgets, because the widgets keep whatever the previous
 * update left.
 */
#include "TWTGPanelSelectionObserver.h"

#include "ITWTGPrefs.h"
#include "ITWTGSuite.h"
#include "TWTGFrontDocument.h"
#include "TWTGPanelIDs.h"
#include "TWTGPanelSupport.h"
#include "TWTGStringKeys.h"
#include "TWTGSuiteHelper.h"
#include "TWTGTagwise.h"
#include "TWTGTrace.h"
#include "TWTGUtils.h"
#include "application/UtilsBoss.h"
#include "commands/IStringData.h"
#include "object/Factory.h"
#include "document/IDocument.h"
#include "object/InterfacePtr.h"
#include "selection/ISelectionUtils.h"
#include "ui/IControlView.h"
#include "ui/IPanelControlData.h"
#include "ui/ITextControlData.h"
#include "ui/ITriStateControlData.h"

namespace {
const char* const kFile = "TWTGPanelSelectionObserver";
// Characters of the comment the panel shows; the tip shows it whole.
constexpr int32 kShownCommentLength = 12;
// Data versions that a labelling run migrates.
constexpr int16 kFirstOldDataVersion = 1;

// Stores the text in the comment widget's string data, apart from the text it displays, so the
// shortened display never cuts the stored comment.
void SetCommentData(IPanelControlData* panel, const PMString& comment) {
    InterfacePtr<IStringData> data(twtg::FindPanelWidget(panel, kTWTGPanelCommentWidgetID), IID_ISTRINGDATA);
    if (data) data->Set(comment);
}
}  // namespace

TWTGPanelSelectionObserver::TWTGPanelSelectionObserver(IPMUnknown* boss)
    : ActiveSelectionObserver(boss, IID_ITWTGPANELSELECTIONOBSERVER) {}

void TWTGPanelSelectionObserver::HandleSelectionChanged(const ISelectionMessage* message) { DoUpdate(message); }

// The same items can stay selected while their label facts change, so this too runs the full
// update.
void TWTGPanelSelectionObserver::HandleSelectionAttributeChanged(const ISelectionMessage* message) {
    DoUpdate(message);
}

void TWTGPanelSelectionObserver::MySetEnabled(IPanelControlData* panel, WidgetID widget, int16 enable) {
    IControlView* view = twtg::FindPanelWidget(panel, widget);
    if (view) view->Enable(enable ? kTrue : kFalse, kTrue);
}

// Two states only: any nonzero value selects the box. A state taken from the summary goes through
// SetState instead.
void TWTGPanelSelectionObserver::SetChecked(IPanelControlData* panel, WidgetID widget, int16 on) {
    SetState(panel, widget, on ? ITriStateControlData::kSelected : ITriStateControlData::kUnselected);
}

void TWTGPanelSelectionObserver::SetState(IPanelControlData* panel, WidgetID widget, int32 state) {
    InterfacePtr<ITriStateControlData> box(twtg::FindPanelWidget(panel, widget), UseDefaultIID());
    // The last argument withholds the change notification, so a box set from here is not reported
    // like a user's click.
    if (box) box->SetState(static_cast<int16>(state), kTrue, kFalse);
}

void TWTGPanelSelectionObserver::SetVisible(IPanelControlData* panel, WidgetID widget, int16 visible) {
    IControlView* view = twtg::FindPanelWidget(panel, widget);
    if (view) view->Show(visible ? kTrue : kFalse);
}

void TWTGPanelSelectionObserver::SetText(IPanelControlData* panel, WidgetID widget, const PMString& text) {
    InterfacePtr<ITextControlData> data(twtg::FindPanelWidget(panel, widget), UseDefaultIID());
    if (data) data->SetString(text, kTrue, kTrue, kTrue);
}

void TWTGPanelSelectionObserver::DoUpdate(const ISelectionMessage*) {
    // The panel is queried from this object, so the observer has to sit on the same boss as the
    // panel's control data.
    InterfacePtr<IPanelControlData> panel(this, UseDefaultIID());
    if (!panel) {
        TW_FAIL(kFile);
        return;
    }
    // A document of an older version is migrated by a labelling run, whether
    // or not its labelling is on.
    IDocument* front = twtg::FrontDocument();
    if (front) {
        InterfacePtr<ITWTGPrefs> prefs(TWTGUtils::QueryPrefs(front));
        const int16 version = prefs ? prefs->GetDataVersion() : 0;
        // With the current version at 30, versions 1 to 29 start a run and 30 does not. The lower
        // bound keeps out 0 (no preferences found), -1 (reset) and -2 (never read).
        if (version >= kFirstOldDataVersion && version < kTWTGPrefsDataVersion) {
            TWTGTagwise tagwise(front);
            // Called directly because RelabelFrontDocument returns early when labelling is off. It
            // comes before the selection is read, so the summary below sees the labels as the run
            // left them.
            tagwise.AddLabels(0);
        }
    }

    InterfacePtr<ISelectionUtils> selection(QueryUtils<ISelectionUtils>());
    InterfacePtr<ITWTGSuite> suite(selection ? static_cast<ITWTGSuite*>(selection->QuerySuite(IID_ITWTGSUITE, nullptr))
                                             : nullptr);
    if (!suite) {
        ApplyNoSelection(panel);
        return;
    }
    UIDList items;
    // On a failure the controls keep the state of the previous update.
    if (suite->getSelectedUIDs(items) != kSuccess) return;
    TWTGSuiteHelper summary(&items);
    // A selection without labelled items looks the same as no selection.
    if (summary.fCount == 0) {
        ApplyNoSelection(panel);
        return;
    }
    for (WidgetID w : {kTWTGShowLabelWidgetID, kTWTGLockLabelWidgetID, kTWTGResetLabelWidgetID,
                       kTWTGLabelCaptionWidgetID})
        MySetEnabled(panel, w, 1);
    // The summary's states are passed on unconverted, so they must be values that
    // ITriStateControlData understands.
    SetState(panel, kTWTGLockLabelWidgetID, summary.fLockedState);
    SetState(panel, kTWTGShowLabelWidgetID, summary.fShownState);
    MySetEnabled(panel, kTWTGCommentDialogWidgetID, 1);
    // No single text can stand for differing comments, so the mixed widget replaces the comment
    // text. The lock, show, reset and dialog controls stay usable.
    if (summary.fCommentsDiffer) {
        SetVisible(panel, kTWTGPanelCommentWidgetID, 0);
        MySetEnabled(panel, kTWTGPanelCommentWidgetID, 0);
        SetVisible(panel, kTWTGMixedCommentWidgetID, 1);
        return;
    }
    const PMString comment = summary.GetComment();
    // Line breaks go before the cut, so they do not count towards the twelve characters.
    const PMString oneLine = TWTGUtils::RemoveCRLF(comment, 0);
    PMString shown = TWTGUtils::GetSubstringSafe(oneLine, 0, kShownCommentLength);
    // Twelve characters are shown whole; thirteen become the first twelve plus three dots.
    if (oneLine.CharCount() > kShownCommentLength) shown.Append("...");
    // User text must not be looked up as a string key.
    shown.SetTranslatable(kFalse);
    SetText(panel, kTWTGPanelCommentWidgetID, shown);
    // Takes the original comment, neither cut nor stripped of line breaks.
    SetCommentData(panel, comment);
    SetVisible(panel, kTWTGPanelCommentWidgetID, 1);
    MySetEnabled(panel, kTWTGPanelCommentWidgetID, 1);
    SetVisible(panel, kTWTGMixedCommentWidgetID, 0);
}

// Also has to undo a mixed display left by an earlier update, hence the visibility calls at the
// end.
void TWTGPanelSelectionObserver::ApplyNoSelection(IPanelControlData* panel) {
    for (WidgetID w : {kTWTGShowLabelWidgetID, kTWTGLockLabelWidgetID, kTWTGResetLabelWidgetID,
                       kTWTGLabelCaptionWidgetID, kTWTGCommentDialogWidgetID})
        MySetEnabled(panel, w, 0);
    SetChecked(panel, kTWTGLockLabelWidgetID, 0);
    SetChecked(panel, kTWTGShowLabelWidgetID, 0);
    PMString caption(kTWTGCommentLabelStringKey);
    // Translated here, since this text is a string key, unlike a user's comment.
    caption.Translate();
    SetText(panel, kTWTGPanelCommentWidgetID, caption);
    // No stale comment of items no longer selected stays behind for the tip.
    PMString none;
    none.SetTranslatable(kFalse);
    SetCommentData(panel, none);
    SetVisible(panel, kTWTGPanelCommentWidgetID, 1);
    MySetEnabled(panel, kTWTGPanelCommentWidgetID, 0);
    SetVisible(panel, kTWTGMixedCommentWidgetID, 0);
}

CREATE_PMINTERFACE(TWTGPanelSelectionObserver, kTWTGPanelSelectionObserverImpl);
