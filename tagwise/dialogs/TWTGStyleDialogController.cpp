/*
 * Turns the label frame's background and stroke widgets into one set-preferences command.
 * ApplyDialogFields first collects the values through FrameFields into local variables, and only a
 * complete set goes into the record carried by the command, which takes effect when the command is
 * processed. Initialization fills no widget here; it just reports whether there is a panel to read
 * from. Validation stays with the base class, since numbers out of range are pulled into range as
 * they are read.
 */
#include "TWTGStyleDialogController.h"

#include "ITWTGPrefs.h"
#include "TWTGDialogIDs.h"
#include "TWTGDialogSupport.h"
#include "TWTGStyleDialogNumbers.h"
#include "TWTGTrace.h"
#include "TWTGUtils.h"
#include "commands/CmdUtils.h"
#include "document/IDocument.h"
#include "object/Factory.h"
#include "object/InterfacePtr.h"
#include "ui/IActiveContext.h"
#include "ui/IControlView.h"
#include "ui/IPanelControlData.h"
#include "ui/ITextValue.h"
#include "ui/ITriStateControlData.h"

namespace {
const char* const kFile = "TWTGStyleDialogController";

// Reads the frame's widgets; false as soon as one or its data is missing.
class FrameFields {
public:
    explicit FrameFields(IPanelControlData* panel) : fPanel(panel) {}
    // A box counts as on unless it is unchecked (the mixed state is on).
    bool On(WidgetID box, bool16* on) const {
        InterfacePtr<ITriStateControlData> data(twtg::FindDialogWidget(fPanel, box), UseDefaultIID());
        if (!data) return false;
        *on = data->GetState() != ITriStateControlData::kUnselected ? kTrue : kFalse;
        return true;
    }
    // Out-of-range input is corrected, not refused: a typed 120 percent is read as 100, a stroke
    // weight of -2 as 0, and a value that is not a number as lo. Fractions survive, so 12.5 stays
    // 12.5.
    bool Value(WidgetID field, double lo, double hi, PMReal* value) const {
        InterfacePtr<ITextValue> data(twtg::FindDialogWidget(fPanel, field), UseDefaultIID());
        if (!data) return false;
        *value = twtg::Clamped(ToDouble(data->GetTextAsValue(nullptr, nullptr)), lo, hi);
        return true;
    }
    // Stops at the first missing field with the earlier parts already written, so the caller must
    // discard the array on false.
    bool Percents(const WidgetID (&fields)[4], PMReal (&parts)[4]) const {
        for (int i = 0; i < 4; ++i)
            if (!Value(fields[i], twtg::kMinPercent, twtg::kMaxPercent, &parts[i])) return false;
        return true;
    }

private:
    // Borrowed: the InterfacePtr that holds the panel must outlive this object.
    IPanelControlData* fPanel;
};
}  // namespace

void TWTGStyleDialogController::InitializeDialogFields(IActiveContext*) {
    SetInitialized(kFalse);
    InterfacePtr<IPanelControlData> panel(this, UseDefaultIID());
    if (panel) SetInitialized(kTrue);
}

WidgetID TWTGStyleDialogController::ValidateDialogFields(IActiveContext* context) {
    return CDialogController::ValidateDialogFields(context);
}

void TWTGStyleDialogController::ApplyDialogFields(IActiveContext* context, const WidgetID&) {
    InterfacePtr<IPanelControlData> panel(this, UseDefaultIID());
    if (!panel) {
        TW_FAIL(kFile);
        return;
    }
    InterfacePtr<ICommand> cmd(TWTGUtils::CreateSetPrefsCmd(context ? context->GetContextDocument() : nullptr));
    InterfacePtr<ITWTGPrefs> record(cmd, UseDefaultIID());
    if (!record) {
        TW_FAIL(kFile);
        return;
    }
    // Cyan, magenta, yellow, black: the index here becomes the argument position in SetBGColor
    // below.
    const WidgetID background[4] = {kTWTGStyleBGColorCyanWidgetID, kTWTGStyleBGColorMagentaWidgetID,
                                    kTWTGStyleBGColorYellowWidgetID, kTWTGStyleBGColorBlackWidgetID};
    const WidgetID stroke[4] = {kTWTGStyleStrokeColorCyanWidgetID, kTWTGStyleStrokeColorMagentaWidgetID,
                                kTWTGStyleStrokeColorYellowWidgetID, kTWTGStyleStrokeColorBlackWidgetID};
    const FrameFields fields(panel);
    bool16 useBackground = kFalse, useStroke = kFalse;
    PMReal bg[4], st[4], weight = 0;
    // Every widget is read before anything is set, so a missing one stores none.
    if (!fields.On(kTWTGStyleUseBGColorWidgetID, &useBackground) || !fields.Percents(background, bg) ||
        !fields.On(kTWTGStyleUseStrokeWidgetID, &useStroke) ||
        !fields.Value(kTWTGStyleStrokeWeightWidgetID, twtg::kMinStrokeWeight, twtg::kMaxStrokeWeight, &weight) ||
        !fields.Percents(stroke, st)) {
        TW_FAIL(kFile);
        return;
    }
    // The preferences hold the opposite of the box, so a checked box stores kFalse. The colour and
    // weight are stored even when their box is off, which keeps the numbers for the next time it
    // is switched on.
    record->SetNoBGColor(useBackground ? kFalse : kTrue);
    record->SetBGColor(bg[0], bg[1], bg[2], bg[3]);
    record->SetUseNoStrokeColor(useStroke ? kFalse : kTrue);
    record->SetStrokeWeight(weight);
    record->SetStrokeColor(st[0], st[1], st[2], st[3]);
    // A dialog's OK cannot fail: a refused change leaves the settings as they were.
    (void)CmdUtils::ProcessCommand(cmd);
}

CREATE_PMINTERFACE(TWTGStyleDialogController, kTWTGStyleDialogControllerImpl);
