/*
 * Keeps the dialog's widgets consistent while the user clicks, and groups the work of OK into one
 * undo step. Messages from the attached boxes arrive in Update, which lets the base class act
 * first and then handles checks and unchecks: a box listed in kSwitches toggles its own field, and
 * the two barcode boxes go through an exclusion step and updateBarcodeFields. No state is kept
 * here; what is enabled is derived from the message or from the box itself. Attaching and
 * detaching walk the same array, so they stay paired.
 */
#include "TWTGSubStringDialogObserver.h"

#include <optional>

#include "TWTGDialogIDs.h"
#include "TWTGDialogSupport.h"
#include "TWTGTrace.h"
#include "commands/CmdUtils.h"
#include "ids/HostClassIDs.h"
#include "object/Factory.h"
#include "object/InterfacePtr.h"
#include "ui/IControlView.h"
#include "ui/IPanelControlData.h"
#include "ui/ITextControlData.h"
#include "ui/ITextValue.h"
#include "ui/ITriStateControlData.h"

namespace {
const char* const kFile = "TWTGSubStringDialogObserver";

// A box and the field it enables; a field that is a number (else a text).
struct Switch {
    WidgetID fBox;
    WidgetID fField;
    // Selects the interface that EnableField looks for: ITextValue for a number, ITextControlData
    // for a text.
    bool fNumber;
};
// Update searches this table by box. A new row works only if its box is also in kObservedBoxes,
// since otherwise no message from it arrives.
const Switch kSwitches[] = {
    {kTWTGSubStringUseMaxLengthWidgetID, kTWTGSubStringMaxLengthWidgetID, true},
    {kTWTGSubStringUseMinLengthWidgetID, kTWTGSubStringMinLengthWidgetID, true},
    {kTWTGSubStringUseStartIndexWidgetID, kTWTGSubStringStartIndexWidgetID, true},
    {kTWTGSubStringUseDelimeterWidgetID, kTWTGSubStringDelimeterWidgetID, false},
    {kTWTGSubStringUsePrefixWidgetID, kTWTGSubStringPrefixWidgetID, false},
    {kTWTGSubStringUseSuffixWidgetID, kTWTGSubStringSuffixWidgetID, false},
};
// The boxes observed, in the order of attachment.
const WidgetID kObservedBoxes[] = {kTWTGSubStringUseMaxLengthWidgetID, kTWTGSubStringUseMinLengthWidgetID,
                                   kTWTGSubStringUseStartIndexWidgetID, kTWTGSubStringUseDelimeterWidgetID,
                                   kTWTGSubStringUsePrefixWidgetID,     kTWTGSubStringUseSuffixWidgetID,
                                   kTWTGUseBarcodeEncodingWidgetID,     kTWTGUseI25BarcodeWidgetID};
// The widgets that follow the Interleaved 2 of 5 box, in this order.
const WidgetID kBarcodeGroup[] = {kTWTGI25CheckDigitWidgetID,      kTWTGBarcodeHeightWidgetID,
                                  kTWTGBarcodeNarrowWidthWidgetID, kTWTGBarcodeRatioWidgetID,
                                  kTWTGI25ExtraCWidgetID,          kTWTGI25ExtraBWidgetID,
                                  kTWTGI25ExtraAWidgetID};

// Unchecks the box without a message; false when it or its data is missing.
bool UncheckSilently(IPanelControlData* panel, WidgetID box) {
    InterfacePtr<ITriStateControlData> data(twtg::FindDialogWidget(panel, box), UseDefaultIID());
    if (!data) {
        TW_FAIL(kFile);
        return false;
    }
    // Sending a message here would bring Update back for the other box while the first is still
    // being handled. The caller must therefore refresh the dependent fields itself.
    data->SetState(ITriStateControlData::kUnselected, kFalse, kFalse);
    return true;
}

void EnableField(IPanelControlData* panel, const Switch& s, bool16 enable) {
    IControlView* field = twtg::FindDialogWidget(panel, s.fField);
    if (enable) {
        // The data is checked only when enabling, so that a field without it is not opened for
        // input. Disabling needs no such check.
        const bool hasData = s.fNumber ? InterfacePtr<ITextValue>(field, UseDefaultIID()).get() != nullptr
                                       : InterfacePtr<ITextControlData>(field, UseDefaultIID()).get() != nullptr;
        if (!hasData) {
            TW_FAIL(kFile);
            return;
        }
    }
    twtg::EnableDialogWidget(panel, s.fField, enable);
}
}  // namespace

void TWTGSubStringDialogObserver::AttachWidget(IPanelControlData* panel, const WidgetID& widgetID,
                                               const PMIID& protocol) {
    twtg::AttachDialogWidget(this, panel, widgetID, protocol);
}

void TWTGSubStringDialogObserver::DetachWidget(IPanelControlData* panel, const WidgetID& widgetID,
                                               const PMIID& protocol) {
    twtg::DetachDialogWidget(this, panel, widgetID, protocol);
}

void TWTGSubStringDialogObserver::AutoAttach() {
    CDialogObserver::AutoAttach();
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    if (!panel) {
        TW_FAIL(kFile);
        return;
    }
    for (WidgetID box : kObservedBoxes) AttachWidget(panel, box, IID_ITRISTATECONTROLDATA);
    // The barcode group opens in step with its box.
    updateBarcodeFields();
}

void TWTGSubStringDialogObserver::AutoDetach() {
    CDialogObserver::AutoDetach();
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    if (!panel) {
        TW_FAIL(kFile);
        return;
    }
    for (WidgetID box : kObservedBoxes) DetachWidget(panel, box, IID_ITRISTATECONTROLDATA);
}

void TWTGSubStringDialogObserver::Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol,
                                         void* changedBy) {
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    if (!panel) {
        TW_FAIL(kFile);
        return;
    }
    {
        // Storing the fields and relabelling are one undo step.
        std::optional<CmdUtils::SequenceContext> step;
        if (twtg::IsOKPress(theChange, theSubject)) step.emplace();
        CDialogObserver::Update(theChange, theSubject, protocol, changedBy);
    }
    // Messages other than a check or uncheck, the OK press among them, are finished at this point.
    if (theChange != kTrueStateMessage && theChange != kFalseStateMessage) return;
    const WidgetID widget = twtg::SenderWidget(theSubject);
    if (widget == kInvalidWidgetID) {
        TW_FAIL(kFile);
        return;
    }
    const bool16 selected = theChange == kTrueStateMessage ? kTrue : kFalse;
    for (const Switch& s : kSwitches) {
        if (s.fBox != widget) continue;
        EnableField(panel, s, selected);
        return;
    }
    if (widget == kTWTGUseBarcodeEncodingWidgetID || widget == kTWTGUseI25BarcodeWidgetID) {
        const WidgetID other =
            widget == kTWTGUseBarcodeEncodingWidgetID ? kTWTGUseI25BarcodeWidgetID : kTWTGUseBarcodeEncodingWidgetID;
        // Only checking a box clears the other; unchecking leaves it alone, so both may be off.
        // Checking the encoding box while Interleaved 2 of 5 is on unchecks the latter silently,
        // and updateBarcodeFields then finds it off and disables all seven widgets of the group.
        if (selected && !UncheckSilently(panel, other)) return;
        updateBarcodeFields();
    }
}

void TWTGSubStringDialogObserver::updateBarcodeFields() {
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    InterfacePtr<ITriStateControlData> i25(twtg::FindDialogWidget(panel.get(), kTWTGUseI25BarcodeWidgetID),
                                           UseDefaultIID());
    if (!i25) {
        TW_FAIL(kFile);
        return;
    }
    // The state is read from the box, not passed in, so the same call serves AutoAttach and a
    // click on either barcode box. It must run after the boxes have their final state.
    const bool16 on = i25->IsSelected();
    // Stops at the first widget that cannot be switched, leaving the later ones as they were.
    for (WidgetID w : kBarcodeGroup)
        if (!twtg::EnableDialogWidget(panel, w, on)) return;
}

CREATE_PMINTERFACE(TWTGSubStringDialogObserver, kTWTGSubStringDialogObserverImpl);
