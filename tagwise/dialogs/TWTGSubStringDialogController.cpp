/*
 * Moves the substring and barcode settings between the preferences and the dialog's widgets. On
 * opening, fillFields pushes each stored value through a Filler, and the dialog counts as
 * initialized only if every widget took its value. On OK, ValidateDialogFields can name a widget
 * to correct; ApplyDialogFields then reads the fields into the record of one command, processes it
 * and relabels the document. All three entry points get their document from DocumentOf, so they
 * work on the same preferences for the same context.
 */
#include "TWTGSubStringDialogController.h"

#include <cmath>
#include <limits>

#include "ITWTGPrefs.h"
#include "TWTGDialogIDs.h"
#include "TWTGDialogSupport.h"
#include "TWTGStringKeys.h"
#include "TWTGTrace.h"
#include "TWTGUtils.h"
#include "commands/CmdUtils.h"
#include "document/IDocument.h"
#include "object/Factory.h"
#include "object/InterfacePtr.h"
#include "ui/IActiveContext.h"
#include "ui/IControlView.h"
#include "ui/IPanelControlData.h"
#include "ui/ITextControlData.h"
#include "ui/ITextValue.h"
#include "ui/ITriStateControlData.h"

namespace {
const char* const kFile = "TWTGSubStringDialogController";

// A null result is a normal case: it selects the application preferences.
IDocument* DocumentOf(IActiveContext* context) { return context ? context->GetContextDocument() : nullptr; }

// The mixed state counts as off here, because only kSelected gives kTrue.
bool16 IsChecked(int16 state) { return state == ITriStateControlData::kSelected ? kTrue : kFalse; }

// A field's number as a whole number, truncated toward zero; beyond the
// 32-bit range it takes the nearer bound.
int32 WholeNumber(const PMReal& value) {
    const double v = ToDouble(value);
    // Has to come first: a value that is not a number fails both comparisons below and would reach
    // the cast.
    if (std::isnan(v)) return 0;
    // The bounds are tested before the cast, because converting a double outside the int32 range
    // is undefined in C++. So 3e9 gives 2147483647, while 3.9 gives 3 and -3.9 gives -3.
    if (v >= static_cast<double>(std::numeric_limits<int32>::max())) return std::numeric_limits<int32>::max();
    if (v <= static_cast<double>(std::numeric_limits<int32>::min())) return std::numeric_limits<int32>::min();
    return static_cast<int32>(std::trunc(v));
}

// Fills the dialog's widgets, each found in the panel; every setter answers
// false when its widget or the widget's data is missing.
class Filler {
public:
    explicit Filler(IPanelControlData* panel) : fPanel(panel) {}

    bool Box(WidgetID w, bool16 on) {
        InterfacePtr<ITriStateControlData> box(View(w), UseDefaultIID());
        if (!box) return Failed();
        box->SetState(on ? ITriStateControlData::kSelected : ITriStateControlData::kUnselected, kFalse, kFalse);
        return true;
    }
    // A number field that its box enables.
    bool Integer(WidgetID w, int32 value, bool16 enabled) {
        // The value is written even when the field ends up disabled, so the stored number is still
        // there when its box is checked.
        InterfacePtr<ITextValue> field(View(w), UseDefaultIID());
        if (!field) return Failed();
        field->SetTextFromValue(static_cast<PMReal>(value), kFalse, kFalse);
        return twtg::EnableDialogWidget(fPanel, w, enabled);
    }
    bool Real(WidgetID w, const PMReal& value) {
        InterfacePtr<ITextValue> field(View(w), UseDefaultIID());
        if (!field) return Failed();
        field->SetTextFromValue(value, kFalse, kFalse);
        return true;
    }
    // Like Integer, for a text field: the text is set first, then the field is enabled or disabled
    // to match its box.
    bool Text(WidgetID w, const PMString& text, bool16 enabled) {
        InterfacePtr<ITextControlData> field(View(w), UseDefaultIID());
        if (!field) return Failed();
        field->SetString(text, kFalse, kFalse, kTrue);
        return twtg::EnableDialogWidget(fPanel, w, enabled);
    }
    // The barcode height, stored in millimetres, shown with its unit.
    bool Millimetres(WidgetID w, const PMReal& millimetres) {
        InterfacePtr<ITextControlData> field(View(w), UseDefaultIID());
        if (!field) return Failed();
        PMString text;
        // Same number format as the barcode writer uses, followed directly by the unit: a height
        // of 12.5 shows as 12.5mm.
        text.AppendNumber(millimetres, -1, 0, 0);
        text.Append("mm");
        // The text is finished display text, so it must not be looked up as a string key.
        text.SetTranslatable(kFalse);
        field->SetString(text, kTrue, kTrue, kTrue);
        return true;
    }

private:
    IControlView* View(WidgetID w) const { return twtg::FindDialogWidget(fPanel, w); }
    // Reports the failure and supplies the false result, so a setter can leave in a single
    // statement.
    static bool Failed() {
        TW_FAIL(kFile);
        return false;
    }
    IPanelControlData* fPanel;
};
}  // namespace

void TWTGSubStringDialogController::InitializeDialogFields(IActiveContext* context) {
    // Cleared first, so that each early return below leaves the dialog marked as not initialized.
    SetInitialized(kFalse);
    InterfacePtr<ITWTGPrefs> prefs(TWTGUtils::QueryPrefs(DocumentOf(context)));
    if (!prefs) {
        TW_FAIL(kFile);
        return;
    }
    if (fillFields(prefs)) SetInitialized(kTrue);
}

// Fills the widgets strictly in the order written. The && chain stops at the first setter that
// returns false, so later widgets are not touched.
bool TWTGSubStringDialogController::fillFields(ITWTGPrefs* p) {
    InterfacePtr<IPanelControlData> panel(this, UseDefaultIID());
    if (!panel) {
        TW_FAIL(kFile);
        return false;
    }
    Filler f(panel);
    // A box and the field it switches get the same flag: with the maximum length off, the box is
    // cleared and its number is shown disabled. The check boxes after the suffix field and the
    // barcode numbers have no such partner here.
    return f.Box(kTWTGSubStringUseMaxLengthWidgetID, p->GetUseSubStringMaxLength()) &&
           f.Integer(kTWTGSubStringMaxLengthWidgetID, p->GetSubStringMaxLength(), p->GetUseSubStringMaxLength()) &&
           f.Box(kTWTGSubStringUseMinLengthWidgetID, p->GetUseSubStringMinLength()) &&
           f.Integer(kTWTGSubStringMinLengthWidgetID, p->GetSubStringMinLength(), p->GetUseSubStringMinLength()) &&
           f.Box(kTWTGSubStringUseStartIndexWidgetID, p->GetUseSubStringStartIndex()) &&
           f.Integer(kTWTGSubStringStartIndexWidgetID, p->GetSubStringStartIndex(), p->GetUseSubStringStartIndex()) &&
           f.Box(kTWTGSubStringUseDelimeterWidgetID, p->GetUseSubStringDelimeter()) &&
           f.Text(kTWTGSubStringDelimeterWidgetID, p->GetSubStringDelimeter(), p->GetUseSubStringDelimeter()) &&
           f.Box(kTWTGSubStringUsePrefixWidgetID, p->GetUseSubStringPrefix()) &&
           f.Text(kTWTGSubStringPrefixWidgetID, p->GetSubStringPrefix(), p->GetUseSubStringPrefix()) &&
           f.Box(kTWTGSubStringUseSuffixWidgetID, p->GetUseSubStringSuffix()) &&
           f.Text(kTWTGSubStringSuffixWidgetID, p->GetSubStringSuffix(), p->GetUseSubStringSuffix()) &&
           f.Box(kTWTGSubStringNumbersOnlyWidgetID, p->GetUseSubStringNumbersOnly()) &&
           f.Box(kTWTGUseBarcodeEncodingWidgetID, p->GetUseBarcodeEncoding()) &&
           f.Box(kTWTGUseI25BarcodeWidgetID, p->getUseI25Barcode()) &&
           f.Box(kTWTGI25CheckDigitWidgetID, p->getUseI25BarcodeCheckDigit()) &&
           f.Millimetres(kTWTGBarcodeHeightWidgetID, p->getBarcodeHeight()) &&
           f.Real(kTWTGBarcodeNarrowWidthWidgetID, p->getBarcodeNarrowWidth()) &&
           f.Real(kTWTGBarcodeRatioWidgetID, p->getBarcodeRatio());
}

// Returns the widget that needs correcting, or the base class's answer when both rules hold. The
// delimiter is tested first, so if both rules are broken the user sees one message, about the
// delimiter.
WidgetID TWTGSubStringDialogController::ValidateDialogFields(IActiveContext* context) {
    // Runs before the dialog's own rules, but its answer is used only if neither of them objects.
    const WidgetID base = CDialogController::ValidateDialogFields(context);
    InterfacePtr<ITWTGPrefs> prefs(TWTGUtils::QueryPrefs(DocumentOf(context)));
    // The preferences are not read here; their absence merely skips the two rules.
    if (!prefs) return base;

    // An empty delimiter is acceptable as long as its box is off.
    if (IsChecked(GetTriStateControlData(kTWTGSubStringUseDelimeterWidgetID)) &&
        GetTextControlData(kTWTGSubStringDelimeterWidgetID).IsEmpty()) {
        TWTGUtils::InformationDialog(PMString(kTWTGDelimiterErrorStringKey, PMString::kTranslateDuringCall));
        return kTWTGSubStringDelimeterWidgetID;
    }
    // The lengths are compared only when both limits are in use; a single limit cannot contradict
    // the other.
    if (IsChecked(GetTriStateControlData(kTWTGSubStringUseMaxLengthWidgetID)) &&
        IsChecked(GetTriStateControlData(kTWTGSubStringUseMinLengthWidgetID))) {
        const PMReal maxLength = GetTextValue(kTWTGSubStringMaxLengthWidgetID);
        const PMReal minLength = GetTextValue(kTWTGSubStringMinLengthWidgetID);
        // Equal lengths pass, and the tolerance keeps rounding noise from making them look
        // unequal: 5 and 5 are accepted, a minimum of 6 with a maximum of 5 is refused.
        if (minLength > maxLength + kPMRealTolerance) {
            TWTGUtils::InformationDialog(PMString(kTWTGMaxMinLengthErrorStringKey, PMString::kTranslateDuringCall));
            return kTWTGSubStringMinLengthWidgetID;
        }
    }
    return base;
}

void TWTGSubStringDialogController::ApplyDialogFields(IActiveContext* context, const WidgetID&) {
    // The document whose preferences are stored is the one relabelled.
    IDocument* document = DocumentOf(context);
    InterfacePtr<ICommand> cmd(TWTGUtils::CreateSetPrefsCmd(document));
    // The setters below fill the command's own record; the preferences change when the command is
    // processed.
    InterfacePtr<ITWTGPrefs> record(cmd, UseDefaultIID());
    if (!record) {
        TW_FAIL(kFile);
        return;
    }
    auto box = [this](WidgetID w) { return IsChecked(GetTriStateControlData(w)); };
    // Number fields can hold fractions, while the length and start settings are whole, so a typed
    // 7.8 is stored as 7.
    auto whole = [this](WidgetID w) { return WholeNumber(GetTextValue(w)); };
    record->setUseI25Barcode(box(kTWTGUseI25BarcodeWidgetID));
    record->setUseI25BarcodeCheckDigit(box(kTWTGI25CheckDigitWidgetID));
    // The field's value is taken as points although it is shown in millimetres, so it is converted
    // back to the stored unit: 72 points, one inch, become about 25.4.
    record->setBarcodeHeight(TWTGUtils::ConvertPointToMillimeters(GetTextValue(kTWTGBarcodeHeightWidgetID)));
    record->setBarcodeNarrowWidth(GetTextValue(kTWTGBarcodeNarrowWidthWidgetID));
    record->setBarcodeRatio(GetTextValue(kTWTGBarcodeRatioWidgetID));
    record->SetUseSubStringMaxLength(box(kTWTGSubStringUseMaxLengthWidgetID));
    // Stored whatever its box says, as are the other switched values, so that switching a rule off
    // does not lose its setting.
    record->SetSubStringMaxLength(whole(kTWTGSubStringMaxLengthWidgetID));
    record->SetUseSubStringMinLength(box(kTWTGSubStringUseMinLengthWidgetID));
    record->SetSubStringMinLength(whole(kTWTGSubStringMinLengthWidgetID));
    record->SetUseSubStringStartIndex(box(kTWTGSubStringUseStartIndexWidgetID));
    record->SetSubStringStartIndex(whole(kTWTGSubStringStartIndexWidgetID));
    record->SetUseSubStringDelimeter(box(kTWTGSubStringUseDelimeterWidgetID));
    record->SetSubStringDelimeter(GetTextControlData(kTWTGSubStringDelimeterWidgetID));
    record->SetUseSubStringNumbersOnly(box(kTWTGSubStringNumbersOnlyWidgetID));
    record->SetUseSubStringPrefix(box(kTWTGSubStringUsePrefixWidgetID));
    record->SetSubStringPrefix(GetTextControlData(kTWTGSubStringPrefixWidgetID));
    record->SetUseSubStringSuffix(box(kTWTGSubStringUseSuffixWidgetID));
    record->SetSubStringSuffix(GetTextControlData(kTWTGSubStringSuffixWidgetID));
    record->SetUseBarcodeEncoding(box(kTWTGUseBarcodeEncodingWidgetID));
    // A dialog's OK cannot fail: a refused change leaves the settings as they were.
    (void)CmdUtils::ProcessCommand(cmd);

    // Follows the command, so the labels are made from the new settings; with only application
    // preferences changed there is no document to relabel.
    if (document) twtg::RelabelWhenEnabled(document);
}

CREATE_PMINTERFACE(TWTGSubStringDialogController, kTWTGSubStringDialogControllerImpl);
