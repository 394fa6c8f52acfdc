// The panel's buttons and per-label controls: labelling on or off, smart
// disable, reset preferences, the dialogs and the report, and showing,
// locking and resetting the labels of the selection.
#include "ITWTGDocPrefs.h"
#include "ITWTGLabellingUtils.h"
#include "ITWTGPrefs.h"
#include "ITWTGSuite.h"
#include "TWTGPanelIDs.h"
#include "TWTGPanelObserver.h"
#include "TWTGPanelSupport.h"
#include "TWTGStringKeys.h"
#include "TWTGTagwise.h"
#include "TWTGTrace.h"
#include "TWTGUtils.h"
#include "application/UtilsBoss.h"
#include "commands/CmdUtils.h"
#include "document/IDocument.h"
#include "object/InterfacePtr.h"
#include "selection/ISelectionUtils.h"

namespace {
const char* const kFile = "TWTGPanelObserverButtons";
constexpr int16 kTWTraceUser = 100;

// The selection suite of the active selection, referenced; nil when the
// selection has nothing it serves.
ITWTGSuite* QuerySelectionSuite() {
    InterfacePtr<ISelectionUtils> selection(QueryUtils<ISelectionUtils>());
    // The utils pointer is released on return; the suite keeps its reference, which callers hand
    // to an InterfacePtr.
    return selection ? static_cast<ITWTGSuite*>(selection->QuerySuite(IID_ITWTGSUITE, nullptr)) : nullptr;
}
}  // namespace

// The result says whether the widget belongs here, not whether its action succeeded. Update asks
// only after HandleCheckBox has declined the widget, and calls updatePanel afterwards, so a
// changed labelling state reaches the icon and the enabled controls without work here.
bool TWTGPanelObserver::HandleButton(WidgetID widget, bool16 checked, IDocument* front) {
    switch (widget) {
        // The show and lock boxes act on both states, so they are served before unchecked messages
        // are dropped.
        case kTWTGShowLabelWidgetID: ShowLabels(checked); return true;
        case kTWTGLockLabelWidgetID: LockLabels(checked, front); return true;
        case kTWTGLabellingToggleWidgetID:
        case kTWTGSmartDisableWidgetID:
        case kTWTGResetPrefsWidgetID:
        case kTWTGStyleDialogWidgetID:
        case kTWTGSubStringDialogWidgetID:
        case kTWTGReportWidgetID:
        case kTWTGCommentDialogWidgetID:
        case kTWTGResetLabelWidgetID: break;
        // False makes Update trace the widget as unknown when the message is a checked one.
        default: return false;
    }
    if (!checked) return true;  // a button's unchecked message does nothing more
    switch (widget) {
        case kTWTGLabellingToggleWidgetID: ToggleLabelling(front); break;
        case kTWTGSmartDisableWidgetID: SmartDisable(front); break;
        case kTWTGResetPrefsWidgetID: ResetPrefs(front); break;
        case kTWTGStyleDialogWidgetID: TWTGUtils::InvokeStyleDialog(); break;
        case kTWTGSubStringDialogWidgetID: TWTGUtils::InvokeSubStringDialog(); break;
        case kTWTGReportWidgetID: TWTGUtils::generateRapport(); break;
        case kTWTGCommentDialogWidgetID: OpenCommentDialog(); break;
        case kTWTGResetLabelWidgetID: ResetSelectedLabels(); break;
        default: break;
    }
    return true;
}

// Reads the document's stored state and asks for its opposite: labelling that is on gives kFalse.
// Without a document it returns quietly.
void TWTGPanelObserver::ToggleLabelling(IDocument* front) {
    if (!front) return;
    InterfacePtr<ITWTGDocPrefs> state(TWTGUtils::QueryDocPrefs(front));
    if (!state) {
        TW_FAIL(kFile);
        return;
    }
    const bool16 enable = state->GetEnabled() ? kFalse : kTrue;
    // The switch lies outside the plug-in; without it the toggle does nothing.
    InterfacePtr<ITWTGLabellingUtils> labelling(
        static_cast<ITWTGLabellingUtils*>(UtilsBoss::QueryUtils(IID_ITWTGLABELLINGUTILS)));
    if (labelling)
        labelling->SwitchLabelling(front, enable);
    else
        TW_FAIL(kFile);
    TW_TRACE(kTWTraceUser, kFile, "EnableWidget");
}

void TWTGPanelObserver::SmartDisable(IDocument* front) {
    InterfacePtr<ITWTGDocPrefs> state(front ? TWTGUtils::QueryDocPrefs(front) : nullptr);
    if (!state) {
        TW_FAIL(kFile);
        return;
    }
    ICommandSequence* sequence = CmdUtils::BeginCommandSequence();
    if (!sequence) {
        TW_FAIL(kFile);
        return;
    }
    sequence->SetName(PMString(kTWTGSmartDisableStringKey, PMString::kNoTranslate));
    {
        InterfacePtr<ICommand> cmd(TWTGUtils::CreateSetDocPrefsCmd(state));
        InterfacePtr<ITWTGDocPrefs> record(cmd, UseDefaultIID());
        if (!record) {
            // Nothing was done inside the sequence: it is closed empty.
            TW_FAIL(kFile);
            (void)CmdUtils::EndCommandSequence(sequence);  // fails only for a sequence not open
            return;
        }
        record->SetSmartDisable();
        record->SetEnabled(kFalse);
        // A button cannot fail: a refused change leaves labelling on, as the panel then shows.
        (void)CmdUtils::ProcessCommand(cmd);
    }
    // Ends after the sequence: the labeller lives until the handler returns.
    TWTGTagwise tagwise(front);
    tagwise.ResetLabels(kFalse);
    TWTGTagwise::UnlockTagwiseLayer(front, 1);
    (void)CmdUtils::EndCommandSequence(sequence);  // fails only for a sequence not open
    TW_TRACE(kTWTraceUser, kFile, "Smart Disabled");
}

// The stored values change first, then the labels, and the panel is refilled last from what is now
// stored.
void TWTGPanelObserver::ResetPrefs(IDocument* front) {
    {
        // The inner block closes the step before Initialise runs, so refilling the controls is not
        // part of it.
        twtg::PanelStep step;
        if (!twtg::EditPrefs(front, [](ITWTGPrefs* record) { record->resetPrefs(); })) return;
        repaintDocument(1);
    }
    Initialise();
}

void TWTGPanelObserver::ShowLabels(bool16 show) {
    InterfacePtr<ITWTGSuite> suite(QuerySelectionSuite());
    if (!suite) return;
    twtg::PanelStep step;
    suite->ShowLabel(show ? 1 : 0);
    // Hiding needs no relabelling here. Changes to single labels pass 0, while preference edits
    // pass 1.
    if (show) repaintDocument(0);
}

// Unlocking opens the layer first and the labels second; locking takes the labels first and the
// layer last. The suite's one method serves both ways, with 1 for lock and 0 for unlock.
void TWTGPanelObserver::LockLabels(bool16 lock, IDocument* front) {
    InterfacePtr<ITWTGSuite> suite(QuerySelectionSuite());
    if (!suite) return;
    twtg::PanelStep step;
    if (!lock) {
        TWTGTagwise::UnlockTagwiseLayer(front, 0);
        suite->UnlockLabel(0);
        return;
    }
    suite->UnlockLabel(1);
    InterfacePtr<ITWTGPrefs> prefs(TWTGUtils::QueryPrefs(front));
    if (!prefs) {
        TW_FAIL(kFile);
        return;
    }
    // With labels on another layer, say a document layer named Notes, the selected labels are
    // locked but that layer is left alone.
    const PMString layer = prefs->getLayerName();
    // Translated before the comparison because the layer drop-down stores the text it shows, which
    // for this entry is the translated name.
    PMString labelLayer(kTWTGTWLayerStringKey);
    labelLayer.Translate();
    // Both name the plug-in's own label layer.
    if (layer.IsEmpty() || layer == labelLayer) TWTGTagwise::LockTagwiseLayer(front, 1);
}

void TWTGPanelObserver::ResetSelectedLabels() {
    InterfacePtr<ITWTGSuite> suite(QuerySelectionSuite());
    if (!suite) return;
    // Declared after the suite, so the step is closed before the suite is released.
    twtg::PanelStep step;
    suite->ResetLabel();
    repaintDocument(0);
}

void TWTGPanelObserver::OpenCommentDialog() {
    // Opened before the dialog, so that what the dialog changes and the relabelling after it fall
    // within the same step.
    twtg::PanelStep step;
    TWTGUtils::InvokeCommentDialog();
    repaintDocument(0);
}
