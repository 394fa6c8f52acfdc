// The panel observer's message dispatch and its preference controls: number
// fields, check boxes (plain, paired with a field, the margin-reference
// trio) and the two drop-downs; and the relabelling that follows an edit.
// Every edit goes to the front document's preferences (the application's
// when no document is open) and is one undo step with its relabelling.
#include <algorithm>
#include <cmath>

#include "ITWTGDocPrefs.h"
#include "ITWTGPrefs.h"
#include "TWTGFrontDocument.h"
#include "TWTGPanelIDs.h"
#include "TWTGPanelObserver.h"
#include "TWTGPanelSupport.h"
#include "TWTGTagwise.h"
#include "TWTGTrace.h"
#include "TWTGUtils.h"
#include "ids/HostClassIDs.h"
#include "document/IDocument.h"
#include "object/InterfacePtr.h"
#include "outside/ITWAdmin.h"
#include "ui/IControlView.h"
#include "ui/IDropDownListController.h"
#include "ui/IPanelControlData.h"
#include "ui/IStringListControlData.h"
#include "ui/ITextValue.h"
#include "ui/ITriStateControlData.h"

namespace {
const char* const kFile = "TWTGPanelObserverUpdate";

// The number fields and the range of the setting each one feeds; a typed
// number is clamped to it before it is converted. The panel's layout gives
// its fields the same ranges.
enum class NumberTarget { kMaxChars, kDisplacementX, kDisplacementY, kMargin, kMaxLabelWidth, kInnerMargin };
// Limits apply to the number as read from the field, before any truncation, and both ends are
// allowed values.
struct NumberField {
    WidgetID fWidget;
    NumberTarget fTarget;
    double fMin;
    double fMax;
};
// The limit of 32767 for the character count is also what makes the later narrowing to int16 keep
// the value, so it must not be raised on its own.
const NumberField kNumberFields[] = {
    {kTWTGMaxCharsWidgetID, NumberTarget::kMaxChars, 0, 32767},
    {kTWTGDisplacementXWidgetID, NumberTarget::kDisplacementX, -10000, 10000},
    {kTWTGDisplacementYWidgetID, NumberTarget::kDisplacementY, -10000, 10000},
    {kTWTGMarginWidgetID, NumberTarget::kMargin, 0, 1000},
    {kTWTGMaxLabelWidthWidgetID, NumberTarget::kMaxLabelWidth, 0, 10000},
    {kTWTGInnerMarginWidgetID, NumberTarget::kInnerMargin, 0, 1000},
};

// NaN needs its own test because comparisons with it are false, so max and min would hand it
// straight through. It becomes 0 where the range goes below zero and the lower limit elsewhere.
// Otherwise 40000 typed as a character count becomes 32767, and a margin of -5 becomes 0.
double Clamp(double value, const NumberField& field) {
    if (std::isnan(value)) return field.fMin < 0 ? 0 : field.fMin;
    return std::min(std::max(value, field.fMin), field.fMax);
}

// Check boxes that switch one setting.
struct PlainBox {
    WidgetID fWidget;
    void (ITWTGPrefs::*fSetter)(bool16);
};
// A row here only gives a box its effect on the preferences. To work fully, a box also needs its
// row in the attach table, to be heard, and in the fill table, to show the stored value.
const PlainBox kPlainBoxes[] = {
    {kTWTGShowResolutionWidgetID, &ITWTGPrefs::SetShowResolution},
    {kTWTGShowPathWidgetID, &ITWTGPrefs::SetShowPath},
    {kTWTGShowLinkStatusWidgetID, &ITWTGPrefs::SetShowLinkStatus},
    {kTWTGShowLastModWidgetID, &ITWTGPrefs::SetShowLastMod},
    {kTWTGShowFilenameWidgetID, &ITWTGPrefs::SetShowFilename},
    {kTWTGShowScaleWidgetID, &ITWTGPrefs::SetShowScale},
    {kTWTGShowSizeWidgetID, &ITWTGPrefs::SetShowSize},
    {kTWTGUseSubStringWidgetID, &ITWTGPrefs::SetUseSubString},
    {kTWTGShowCommentWidgetID, &ITWTGPrefs::SetShowComment},
};

// Check boxes that switch a setting and enable the number field beside them.
struct PairedBox {
    WidgetID fWidget;
    void (ITWTGPrefs::*fSetter)(bool16);
    WidgetID fField;
    // When true, the stored number is written to the field on unchecking as well as on checking.
    // When false, unchecking only disables the field.
    bool fWritesFieldWhenUnchecked;
};
const PairedBox kPairedBoxes[] = {
    {kTWTGUseInnerMarginWidgetID, &ITWTGPrefs::SetUseInnerMargin, kTWTGInnerMarginWidgetID, false},
    {kTWTGUseMaxLabelWidthWidgetID, &ITWTGPrefs::SetUseMaxLabelWidth, kTWTGMaxLabelWidthWidgetID, true},
    {kTWTGUseMarginWidgetID, &ITWTGPrefs::SetUseMargin, kTWTGMarginWidgetID, true},
};

// The margin-reference trio, of which exactly one is on; the other two in
// the order they are deselected.
struct MarginReference {
    // The getter tells whether this option is the stored one when its box is unchecked; the setter
    // is used only in that unchecked case, since checking writes all three flags directly.
    WidgetID fWidget;
    bool16 (ITWTGPrefs::*fGetter)();
    void (ITWTGPrefs::*fSetter)(bool16);
    WidgetID fOthers[2];
};
const MarginReference kMarginReferences[] = {
    {kTWTGUseBleedWidgetID, &ITWTGPrefs::GetUseBleed, &ITWTGPrefs::SetUseBleed,
     {kTWTGUseSlugWidgetID, kTWTGUsePageMarginWidgetID}},
    {kTWTGUseSlugWidgetID, &ITWTGPrefs::GetUseSlug, &ITWTGPrefs::SetUseSlug,
     {kTWTGUseBleedWidgetID, kTWTGUsePageMarginWidgetID}},
    {kTWTGUsePageMarginWidgetID, &ITWTGPrefs::GetUsePageMargin, &ITWTGPrefs::SetUsePageMargin,
     {kTWTGUseSlugWidgetID, kTWTGUseBleedWidgetID}},
};
// The order in which the three boxes are enabled or disabled along with the use-margin box.
const WidgetID kMarginReferenceOrder[] = {kTWTGUseBleedWidgetID, kTWTGUseSlugWidgetID, kTWTGUsePageMarginWidgetID};

// The default case serves the margin field. The argument is the fField of a kPairedBoxes row, so a
// new paired box needs its own case here or it would show the margin.
PMReal StoredNumber(ITWTGPrefs* prefs, WidgetID field) {
    switch (field) {
        case kTWTGInnerMarginWidgetID: return prefs->GetInnerMargin();
        case kTWTGMaxLabelWidthWidgetID: return prefs->GetMaxLabelWidth();
        default: return prefs->GetMargin();
    }
}

// A missing admin object is passed over in silence, because the panel's own work does not depend
// on it.
void TouchAdmin() {
    InterfacePtr<ITWAdmin> admin(ITWAdmin::QueryTWAdmin());
    if (admin) admin->Touch();
}
}  // namespace

// Picks a handler by message and protocol, then refreshes the panel. A message that no branch
// takes still ends in updatePanel; the only way past it is a layer choice that was stored.
void TWTGPanelObserver::Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol,
                               void* changedBy) {
    CObserver::Update(theChange, theSubject, protocol, changedBy);
    IDocument* front = twtg::FrontDocument();
    // Stands apart from the chain below, so a refresh message goes on through it and reaches
    // updatePanel as well.
    if (theChange == kTWTGPanelRefreshMessage && protocol == IID_ITWTGPANELREFRESH) {
        Initialise();
        updateLayersBox();
    }
    if (theChange == kDocumentAddedMessage || theChange == kDocumentListChangedMessage) {
        Initialise();
    } else if (protocol == IID_ITEXTCONTROLDATA) {
        // The sender is found from the subject that sent the message. An invalid ID is traced and
        // no handler runs.
        const WidgetID widget = twtg::PanelSenderWidget(theSubject);
        if (widget == kInvalidWidgetID)
            TW_FAIL(kFile);
        else
            HandleNumberField(widget, front);
    } else if (theChange == kTrueStateMessage || theChange == kFalseStateMessage) {
        const bool16 checked = theChange == kTrueStateMessage ? kTrue : kFalse;
        const WidgetID widget = twtg::PanelSenderWidget(theSubject);
        if (widget == kInvalidWidgetID) {
            TW_FAIL(kFile);
        } else {
            // The order matters: HandleButton is asked only when none of the check box tables
            // knows the widget. It also returns true for a known button's unchecked message, so
            // the trace below is left for checked messages from unknown widgets.
            const bool handled = HandleCheckBox(widget, checked, front) || HandleButton(widget, checked, front);
            if (!handled && checked) TW_TRACE(kTWTraceFailure, kFile, "Unknown WidgetID");
            TouchAdmin();
        }
    } else if (protocol == IID_ISTRINGLISTCONTROLDATA && theChange == kPopupChangeStateMessage) {
        const WidgetID widget = twtg::PanelSenderWidget(theSubject);
        // True means that a layer was stored. Returning then skips updatePanel, which would clear
        // and refill the very list the user has just chosen from.
        if (widget == kInvalidWidgetID)
            TW_FAIL(kFile);
        else if (HandleDropDown(widget, front))
            return;
    }
    // Runs after the handlers, so buttons and layer list show the state they left behind,
    // including when an edit was refused.
    updatePanel();
}

// Reads the field, clamps the number, stores it in the setting it feeds and relabels. The clamped
// value is not written back to the field here.
void TWTGPanelObserver::HandleNumberField(WidgetID widget, IDocument* front) {
    const NumberField* field = nullptr;
    for (const NumberField& f : kNumberFields)
        if (f.fWidget == widget) field = &f;
    // A text message from a widget outside the table is ignored without a trace.
    if (!field) return;
    InterfacePtr<IPanelControlData> panel(QueryPanelData());
    InterfacePtr<ITextValue> value(twtg::FindPanelWidget(panel, widget), UseDefaultIID());
    if (!value) {
        TW_FAIL(kFile);
        return;
    }
    const double number = Clamp(::ToDouble(value->GetTextAsValue(nullptr, nullptr)), *field);
    PMPoint stored;
    // Two fields share one stored point, so the coordinate that is not being edited has to be read
    // first. With (12, 5) stored and 7.9 typed into the X field, (7, 5) is written.
    if (field->fTarget == NumberTarget::kDisplacementX || field->fTarget == NumberTarget::kDisplacementY) {
        InterfacePtr<ITWTGPrefs> prefs(TWTGUtils::QueryPrefs(front));
        if (!prefs) {
            TW_FAIL(kFile);
            return;
        }
        stored = prefs->GetDisPlacement();
    }
    // Opened only after the early returns, and alive until the method ends, so that the
    // relabelling below still falls inside it.
    twtg::PanelStep step;
    const bool edited = twtg::EditPrefs(front, [&](ITWTGPrefs* record) {
        switch (field->fTarget) {
            case NumberTarget::kMaxChars:
                // Truncation drops the fraction toward zero, so 12.9 is stored as 12. The clamp
                // has already kept the number within int16.
                record->SetMaxChars(static_cast<int16>(static_cast<int32>(std::trunc(number))));
                break;
            case NumberTarget::kDisplacementX:
                record->SetDisPlacement(PMPoint(std::trunc(number), stored.Y()));
                break;
            case NumberTarget::kDisplacementY:
                record->SetDisPlacement(PMPoint(stored.X(), std::trunc(number)));
                break;
            // The three widths keep their fraction, unlike the count and the displacement above.
            case NumberTarget::kMargin: record->SetMargin(number); break;
            case NumberTarget::kMaxLabelWidth: record->SetMaxLabelWidth(number); break;
            case NumberTarget::kInnerMargin: record->SetInnerMargin(number); break;
        }
    });
    if (edited) repaintDocument(1);
}

// Tries the three tables in turn. True means that the widget belongs to one of them, even if the
// edit was refused; false lets Update offer it to HandleButton.
bool TWTGPanelObserver::HandleCheckBox(WidgetID widget, bool16 checked, IDocument* front) {
    for (const PlainBox& box : kPlainBoxes) {
        if (box.fWidget != widget) continue;
        twtg::PanelStep step;
        if (twtg::EditPrefs(front, [&](ITWTGPrefs* record) { (record->*box.fSetter)(checked); })) repaintDocument(1);
        return true;
    }
    for (const PairedBox& box : kPairedBoxes) {
        if (box.fWidget != widget) continue;
        HandlePairedCheckBox(widget, checked, front);
        return true;
    }
    for (const MarginReference& box : kMarginReferences) {
        if (box.fWidget != widget) continue;
        HandleMarginReference(widget, checked, front);
        return true;
    }
    return false;
}

// Stores the switch first, then brings the number field and, for the margin box, the reference
// trio into line with it. A refused edit returns before any control is changed.
void TWTGPanelObserver::HandlePairedCheckBox(WidgetID widget, bool16 checked, IDocument* front) {
    const PairedBox* box = nullptr;
    for (const PairedBox& b : kPairedBoxes)
        if (b.fWidget == widget) box = &b;
    if (!box) return;
    twtg::PanelStep step;
    if (!twtg::EditPrefs(front, [&](ITWTGPrefs* record) { (record->*box->fSetter)(checked); })) return;
    InterfacePtr<IPanelControlData> panel(QueryPanelData());
    IControlView* fieldView = twtg::FindPanelWidget(panel, box->fField);
    if (checked || box->fWritesFieldWhenUnchecked) {
        InterfacePtr<ITWTGPrefs> prefs(TWTGUtils::QueryPrefs(front));
        InterfacePtr<ITextValue> field(fieldView, UseDefaultIID());
        if (!prefs || !panel || !field) {
            TW_FAIL(kFile);
            return;
        }
        // Notified: the field's own message stores the value again and relabels.
        field->SetTextFromValue(StoredNumber(prefs, box->fField), kTrue, kTrue);
    } else if (!fieldView) {
        TW_FAIL(kFile);
        return;
    }
    // The view cannot be nil here: either the text interface was obtained from it or the branch
    // above tested it.
    if (checked)
        fieldView->Enable(kTrue, kTrue);
    else
        fieldView->Disable(kTrue);
    // Applies the same dependency as kWhileUseMargin does when the panel is filled; the two must
    // stay in step. A missing box is skipped and the others still change.
    if (widget == kTWTGUseMarginWidgetID) {
        for (WidgetID trio : kMarginReferenceOrder) {
            IControlView* view = twtg::FindPanelWidget(panel, trio);
            if (!view) continue;
            if (checked)
                view->Enable(kTrue, kTrue);
            else
                view->Disable(kTrue);
        }
    }
    repaintDocument(1);
}

void TWTGPanelObserver::HandleMarginReference(WidgetID widget, bool16 checked, IDocument* front) {
    const MarginReference* box = nullptr;
    for (const MarginReference& b : kMarginReferences)
        if (b.fWidget == widget) box = &b;
    if (!box) return;
    InterfacePtr<IPanelControlData> panel(QueryPanelData());
    // All three flags are written in one edit. Checking the slug box sets slug on and bleed and
    // page margin off, whatever was stored before.
    if (checked) {
        twtg::PanelStep step;
        const bool edited = twtg::EditPrefs(front, [&](ITWTGPrefs* record) {
            record->SetUseBleed(widget == kTWTGUseBleedWidgetID);
            record->SetUseSlug(widget == kTWTGUseSlugWidgetID);
            record->SetUsePageMargin(widget == kTWTGUsePageMarginWidgetID);
        });
        if (!edited) return;
        for (WidgetID other : box->fOthers) {
            InterfacePtr<ITriStateControlData> data(twtg::FindPanelWidget(panel, other), UseDefaultIID());
            // Redraws without notifying; a message from these boxes would come back into this
            // method as an uncheck.
            if (data) data->Deselect(kTrue, kFalse);
        }
        repaintDocument(1);
        return;
    }
    InterfacePtr<ITWTGPrefs> prefs(TWTGUtils::QueryPrefs(front));
    if (!prefs) {
        TW_FAIL(kFile);
        return;
    }
    // Unchecking the option in force is undone on screen alone: nothing is stored and nothing is
    // relabelled.
    if ((prefs->*box->fGetter)()) {
        // The chosen option stays chosen.
        InterfacePtr<ITriStateControlData> data(twtg::FindPanelWidget(panel, widget), UseDefaultIID());
        if (data) data->Select(kTrue, kFalse);
        return;
    }
    twtg::PanelStep step;
    if (twtg::EditPrefs(front, [&](ITWTGPrefs* record) { (record->*box->fSetter)(kFalse); })) repaintDocument(1);
}

// The result is not plain success: true comes back only for a stored layer name. A stored
// relative-to position returns false, as failures do, so that Update goes on to updatePanel.
bool TWTGPanelObserver::HandleDropDown(WidgetID widget, IDocument* front) {
    if (widget != kTWTGRelativeToWidgetID && widget != kTWTGLayerWidgetID) return false;
    InterfacePtr<IPanelControlData> panel(QueryPanelData());
    IControlView* view = twtg::FindPanelWidget(panel, widget);
    InterfacePtr<IDropDownListController> choice(view, UseDefaultIID());
    if (!choice) {
        TW_FAIL(kFile);
        return false;
    }
    const int32 index = choice->GetSelected();
    if (widget == kTWTGRelativeToWidgetID) {
        // Limited to the int16 range before narrowing, so an index of 40000 would be stored as
        // 32767 and not wrap to a negative number.
        const int16 position = static_cast<int16>(std::min<int32>(std::max<int32>(index, -32768), 32767));
        twtg::PanelStep step;
        if (twtg::EditPrefs(front, [&](ITWTGPrefs* record) { record->SetRelativeTo(position); })) repaintDocument(1);
        return false;
    }
    InterfacePtr<IStringListControlData> list(view, UseDefaultIID());
    if (!list) {
        TW_FAIL(kFile);
        return false;
    }
    // The name is stored, not the position, because updateLayersBox rebuilds the list and finds
    // the entry again by its text. With nothing selected an empty PMString is stored.
    PMString layer = index >= 0 ? list->GetString(index) : PMString();
    layer.SetTranslatable(kFalse);
    twtg::PanelStep step;
    // After a refused edit, false lets updatePanel rebuild the list and select the stored layer
    // again.
    if (!twtg::EditPrefs(front, [&](ITWTGPrefs* record) { record->setLayerName(layer); })) return false;
    repaintDocument(1);
    return true;
}

// Preference edits pass 1; showing or resetting labels and the comment dialog pass 0.
void TWTGPanelObserver::repaintDocument(int16 force) { twtg::RelabelFrontDocument(force); }
