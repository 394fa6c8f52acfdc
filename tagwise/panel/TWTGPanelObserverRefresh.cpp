// The panel observer's life with the host and its refresh routines: what it
// attaches to while the panel is shown, and how the panel's controls are
// filled from the preferences and the front document. Nothing here sends a
// widget message or stores anything.
#include "TWTGPanelObserver.h"

#include "ITWTGDocPrefs.h"
#include "ITWTGPrefs.h"
#include "TWTGFrontDocument.h"
#include "TWTGID.h"
#include "TWTGPanelIDs.h"
#include "TWTGPanelSupport.h"
#include "TWTGStringKeys.h"
#include "TWTGTrace.h"
#include "TWTGUtils.h"
#include "application/ISession.h"
#include "commands/ISubject.h"
#include "document/IDocument.h"
#include "layout/IDocumentLayer.h"
#include "layout/ILayerList.h"
#include "object/Factory.h"
#include "object/InterfacePtr.h"
#include "ui/IApplication.h"
#include "ui/IControlView.h"
#include "ui/IDocumentList.h"
#include "ui/IDropDownListController.h"
#include "ui/IPanelControlData.h"
#include "ui/IStringListControlData.h"
#include "ui/ITextValue.h"
#include "ui/ITriStateControlData.h"

namespace {
const char* const kFile = "TWTGPanelObserverRefresh";

// The pair is the key of an attachment: attaching, testing and detaching must all use the same
// protocol for a widget, or the detach would not find what was attached. A control missing from
// the table sends nothing to Update.
struct Attachment {
    WidgetID fWidget;
    PMIID fProtocol;
};
// Every widget the observer listens to, in attach order.
const Attachment kAttachments[] = {
    {kTWTGShowPathWidgetID, IID_ITRISTATECONTROLDATA},
    {kTWTGShowFilenameWidgetID, IID_ITRISTATECONTROLDATA},
    {kTWTGMaxCharsWidgetID, IID_ITEXTCONTROLDATA},
    {kTWTGDisplacementXWidgetID, IID_ITEXTCONTROLDATA},
    {kTWTGDisplacementYWidgetID, IID_ITEXTCONTROLDATA},
    {kTWTGRelativeToWidgetID, IID_ISTRINGLISTCONTROLDATA},
    {kTWTGLayerWidgetID, IID_ISTRINGLISTCONTROLDATA},
    {kTWTGUseSubStringWidgetID, IID_ITRISTATECONTROLDATA},
    {kTWTGStyleDialogWidgetID, IID_ITRISTATECONTROLDATA},
    {kTWTGUseInnerMarginWidgetID, IID_ITRISTATECONTROLDATA},
    {kTWTGInnerMarginWidgetID, IID_ITEXTCONTROLDATA},
    {kTWTGUseBleedWidgetID, IID_ITRISTATECONTROLDATA},
    {kTWTGUseSlugWidgetID, IID_ITRISTATECONTROLDATA},
    {kTWTGUsePageMarginWidgetID, IID_ITRISTATECONTROLDATA},
    {kTWTGUseMaxLabelWidthWidgetID, IID_ITRISTATECONTROLDATA},
    {kTWTGMaxLabelWidthWidgetID, IID_ITEXTCONTROLDATA},
    {kTWTGUseMarginWidgetID, IID_ITRISTATECONTROLDATA},
    {kTWTGMarginWidgetID, IID_ITEXTCONTROLDATA},
    {kTWTGShowLinkStatusWidgetID, IID_ITRISTATECONTROLDATA},
    {kTWTGShowLastModWidgetID, IID_ITRISTATECONTROLDATA},
    {kTWTGShowResolutionWidgetID, IID_ITRISTATECONTROLDATA},
    {kTWTGShowScaleWidgetID, IID_ITRISTATECONTROLDATA},
    {kTWTGShowSizeWidgetID, IID_ITRISTATECONTROLDATA},
    {kTWTGShowCommentWidgetID, IID_ITRISTATECONTROLDATA},
    {kTWTGLabellingToggleWidgetID, IID_ITRISTATECONTROLDATA},
    {kTWTGSmartDisableWidgetID, IID_ITRISTATECONTROLDATA},
    {kTWTGSubStringDialogWidgetID, IID_ITRISTATECONTROLDATA},
    {kTWTGReportWidgetID, IID_ITRISTATECONTROLDATA},
    {kTWTGShowLabelWidgetID, IID_ITRISTATECONTROLDATA},
    {kTWTGLockLabelWidgetID, IID_ITRISTATECONTROLDATA},
    {kTWTGResetLabelWidgetID, IID_ITRISTATECONTROLDATA},
    {kTWTGCommentDialogWidgetID, IID_ITRISTATECONTROLDATA},
    {kTWTGResetPrefsWidgetID, IID_ITRISTATECONTROLDATA},
};

// One control that Initialise fills, in fill order.
enum class Fill { kCheck, kNumber, kDisplacementX, kDisplacementY, kRelativeTo };
// The condition under which a filled control is enabled. With kNone, Initialise sets the value and
// leaves the enabled state as it was.
enum class Rule { kNone, kWhileUseMargin, kWhileUseInnerMargin, kWhileUseMaxLabelWidth };
// The form decides which member pointer a row needs. A kCheck row must have fFlag, because
// FillControl calls through it untested, and the displacement and relative-to forms use neither
// pointer.
struct FillRow {
    WidgetID fWidget;
    Fill fForm;
    bool16 (ITWTGPrefs::*fFlag)();    // check boxes
    // Null in a kNumber row means the maximum character count, which is an integer and so does not
    // fit this pointer type.
    PMReal (ITWTGPrefs::*fNumber)();  // number fields in points
    Rule fRule;
};
// The displacement X row must come before the Y row: Initialise reads the point on the X row and
// reuses it for Y. The other rows read their own setting and do not depend on their place.
const FillRow kFillRows[] = {
    {kTWTGShowFilenameWidgetID, Fill::kCheck, &ITWTGPrefs::GetShowFilename, nullptr, Rule::kNone},
    {kTWTGShowPathWidgetID, Fill::kCheck, &ITWTGPrefs::GetShowPath, nullptr, Rule::kNone},
    {kTWTGUseSubStringWidgetID, Fill::kCheck, &ITWTGPrefs::GetUseSubString, nullptr, Rule::kNone},
    {kTWTGUseBleedWidgetID, Fill::kCheck, &ITWTGPrefs::GetUseBleed, nullptr, Rule::kWhileUseMargin},
    {kTWTGUseSlugWidgetID, Fill::kCheck, &ITWTGPrefs::GetUseSlug, nullptr, Rule::kWhileUseMargin},
    {kTWTGUsePageMarginWidgetID, Fill::kCheck, &ITWTGPrefs::GetUsePageMargin, nullptr, Rule::kWhileUseMargin},
    {kTWTGShowLinkStatusWidgetID, Fill::kCheck, &ITWTGPrefs::GetShowLinkStatus, nullptr, Rule::kNone},
    {kTWTGShowLastModWidgetID, Fill::kCheck, &ITWTGPrefs::GetShowLastMod, nullptr, Rule::kNone},
    {kTWTGUseInnerMarginWidgetID, Fill::kCheck, &ITWTGPrefs::GetUseInnerMargin, nullptr, Rule::kNone},
    {kTWTGInnerMarginWidgetID, Fill::kNumber, nullptr, &ITWTGPrefs::GetInnerMargin, Rule::kWhileUseInnerMargin},
    {kTWTGShowResolutionWidgetID, Fill::kCheck, &ITWTGPrefs::GetShowResolution, nullptr, Rule::kNone},
    {kTWTGShowScaleWidgetID, Fill::kCheck, &ITWTGPrefs::GetShowScale, nullptr, Rule::kNone},
    {kTWTGShowSizeWidgetID, Fill::kCheck, &ITWTGPrefs::GetShowSize, nullptr, Rule::kNone},
    {kTWTGMaxCharsWidgetID, Fill::kNumber, nullptr, nullptr, Rule::kNone},
    {kTWTGDisplacementXWidgetID, Fill::kDisplacementX, nullptr, nullptr, Rule::kNone},
    {kTWTGDisplacementYWidgetID, Fill::kDisplacementY, nullptr, nullptr, Rule::kNone},
    {kTWTGRelativeToWidgetID, Fill::kRelativeTo, nullptr, nullptr, Rule::kNone},
    {kTWTGMaxLabelWidthWidgetID, Fill::kNumber, nullptr, &ITWTGPrefs::GetMaxLabelWidth, Rule::kWhileUseMaxLabelWidth},
    {kTWTGUseMaxLabelWidthWidgetID, Fill::kCheck, &ITWTGPrefs::GetUseMaxLabelWidth, nullptr, Rule::kNone},
    {kTWTGMarginWidgetID, Fill::kNumber, nullptr, &ITWTGPrefs::GetMargin, Rule::kWhileUseMargin},
    {kTWTGUseMarginWidgetID, Fill::kCheck, &ITWTGPrefs::GetUseMargin, nullptr, Rule::kNone},
    {kTWTGShowCommentWidgetID, Fill::kCheck, &ITWTGPrefs::GetShowComment, nullptr, Rule::kNone},
};

// Reads the governing setting from the preferences, not from its check box, so the answer does not
// depend on whether that box has been filled yet.
bool16 RuleHolds(Rule rule, ITWTGPrefs* prefs) {
    switch (rule) {
        case Rule::kWhileUseMargin: return prefs->GetUseMargin();
        case Rule::kWhileUseInnerMargin: return prefs->GetUseInnerMargin();
        case Rule::kWhileUseMaxLabelWidth: return prefs->GetUseMaxLabelWidth();
        case Rule::kNone: break;
    }
    // Reached for kNone only, where nothing restricts the control. Initialise skips such rows
    // before it asks.
    return kTrue;
}

// Fills one control silently; false when its widget or data is missing.
bool FillControl(IControlView* view, const FillRow& row, ITWTGPrefs* prefs, const PMPoint& displacement) {
    // A missing widget counts as a failure, and Initialise stops at the first one.
    if (!view) return false;
    switch (row.fForm) {
        case Fill::kCheck: {
            InterfacePtr<ITriStateControlData> box(view, UseDefaultIID());
            if (!box) return false;
            // Redraws but does not notify. A notification would reach Update as if the user had
            // clicked, and the value just read would be stored again and the document relabelled.
            box->SetState((prefs->*row.fFlag)() ? ITriStateControlData::kSelected : ITriStateControlData::kUnselected,
                          kTrue, kFalse);
            break;
        }
        case Fill::kRelativeTo: {
            InterfacePtr<IDropDownListController> choice(view, UseDefaultIID());
            if (!choice) return false;
            // The setting is the position in the drop-down itself; HandleDropDown stores the
            // selected index back in the same form.
            choice->Select(prefs->GetRelativeTo(), kTrue, kFalse);
            break;
        }
        // Covers the three text forms: kNumber and the two displacement coordinates. A kNumber row
        // without a getter falls through to the character count, so a stored count of 40 is shown
        // as the number 40.
        default: {
            InterfacePtr<ITextValue> field(view, UseDefaultIID());
            if (!field) return false;
            PMReal value = 0;
            if (row.fForm == Fill::kDisplacementX) value = displacement.X();
            else if (row.fForm == Fill::kDisplacementY) value = displacement.Y();
            else if (row.fNumber) value = (prefs->*row.fNumber)();
            else value = PMReal(prefs->GetMaxChars());
            field->SetTextFromValue(value, kTrue, kFalse);
            break;
        }
    }
    return true;
}

// Enables or disables without redraw, then redraws the whole control.
void SetEnabledAndInvalidate(IControlView* view, bool16 enable) {
    // Neither call redraws by itself, so a caller can change other things on the view first, such
    // as its icon, and have them drawn in one go by the Invalidate below.
    if (enable)
        view->Enable(kTrue, kFalse);
    else
        view->Disable(kFalse);
    view->Invalidate();
}
}  // namespace

// The same interface ID goes to the base class and to fObserverIID, which every attach, test and
// detach below passes on; the three have to agree for an attachment to be found again.
TWTGPanelObserver::TWTGPanelObserver(IPMUnknown* boss)
    : CObserver(boss, IID_ITWTGPANELOBSERVER), fObserverIID(IID_ITWTGPANELOBSERVER) {}

TWTGPanelObserver::~TWTGPanelObserver() = default;

// The pointer comes back with a reference that the caller must release. The callers in this class
// hand it straight to an InterfacePtr, and they test it for nil.
IPanelControlData* TWTGPanelObserver::QueryPanelData() const {
    return static_cast<IPanelControlData*>(QueryInterface(IID_IPANELCONTROLDATA));
}

// A nil panel, a missing widget or a widget without a subject ends in a trace and a return, so the
// caller's loop carries on with the next widget. The IsAttached test makes a repeated call
// harmless.
void TWTGPanelObserver::AttachWidget(IPanelControlData* const& panel, const WidgetID& widgetID,
                                     const PMIID& protocol) {
    InterfacePtr<ISubject> subject(panel ? panel->FindWidget(widgetID, kWholeTree) : nullptr, UseDefaultIID());
    if (!subject) {
        TW_FAIL(kFile);
        return;
    }
    // Attaching fails only for an observer attached already, which the check rules out.
    if (!subject->IsAttached(this, protocol, fObserverIID)) (void)subject->AttachObserver(this, protocol, fObserverIID);
}

// The mirror of AttachWidget. It detaches only what is attached, so it can also follow an attach
// that skipped this widget.
void TWTGPanelObserver::DetachWidget(IPanelControlData* const& panel, const WidgetID& widgetID,
                                     const PMIID& protocol) {
    InterfacePtr<ISubject> subject(panel ? panel->FindWidget(widgetID, kWholeTree) : nullptr, UseDefaultIID());
    if (!subject) {
        TW_FAIL(kFile);
        return;
    }
    if (subject->IsAttached(this, protocol, fObserverIID)) subject->DetachObserver(this, protocol, fObserverIID);
}

// Fills the controls, then attaches to the widgets, the document list and the panel's own subject,
// in that order. Without a document list it returns before the last of these, with the widgets
// already attached.
void TWTGPanelObserver::AutoAttach() {
    Initialise();
    InterfacePtr<IPanelControlData> panel(QueryPanelData());
    if (!panel) {
        TW_FAIL(kFile);
        return;
    }
    for (const Attachment& a : kAttachments) AttachWidget(panel.get(), a.fWidget, a.fProtocol);

    // The document list is observed so that opening a document or changing the list reaches
    // Update, which then refills the panel from the new front document.
    InterfacePtr<IApplication> application(gSession, UseDefaultIID());
    InterfacePtr<IDocumentList> documents(application ? application->QueryDocumentList() : nullptr);
    InterfacePtr<ISubject> documentsSubject(documents, UseDefaultIID());
    if (!documentsSubject) {
        TW_FAIL(kFile);
        return;
    }
    // Attaching fails only for an observer attached already, which the checks rule out.
    if (!documentsSubject->IsAttached(this, IID_IDOCUMENTLIST, fObserverIID))
        (void)documentsSubject->AttachObserver(this, IID_IDOCUMENTLIST, fObserverIID);
    // Querying from this object gives the subject on the same boss. A refresh message sent there
    // under IID_ITWTGPANELREFRESH makes Update refill the controls and the layer list.
    InterfacePtr<ISubject> own(this, UseDefaultIID());
    if (own && !own->IsAttached(this, IID_ITWTGPANELREFRESH, fObserverIID))
        (void)own->AttachObserver(this, IID_ITWTGPANELREFRESH, fObserverIID);
}

// Undoes AutoAttach from the same table and with the same protocols, so a widget added to
// kAttachments is covered on both sides. Each detach is tested first, which allows for attachments
// that were never made.
void TWTGPanelObserver::AutoDetach() {
    InterfacePtr<IPanelControlData> panel(QueryPanelData());
    if (!panel) {
        TW_FAIL(kFile);
        return;
    }
    for (const Attachment& a : kAttachments) DetachWidget(panel.get(), a.fWidget, a.fProtocol);

    InterfacePtr<IApplication> application(gSession, UseDefaultIID());
    InterfacePtr<IDocumentList> documents(application ? application->QueryDocumentList() : nullptr);
    InterfacePtr<ISubject> documentsSubject(documents, UseDefaultIID());
    if (!documentsSubject) {
        TW_FAIL(kFile);
        return;
    }
    if (documentsSubject->IsAttached(this, IID_IDOCUMENTLIST, fObserverIID))
        documentsSubject->DetachObserver(this, IID_IDOCUMENTLIST, fObserverIID);
    InterfacePtr<ISubject> own(this, UseDefaultIID());
    if (own && own->IsAttached(this, IID_ITWTGPANELREFRESH, fObserverIID))
        own->DetachObserver(this, IID_ITWTGPANELREFRESH, fObserverIID);
}

// Loads everything it needs before it touches a control, so missing preferences leave the panel as
// it was. Called when the panel attaches, on a refresh message, on document list changes and after
// the preferences are reset.
void TWTGPanelObserver::Initialise() {
    InterfacePtr<IPanelControlData> panel(QueryPanelData());
    if (!panel) {
        TW_FAIL(kFile);
        return;
    }
    // Nil when no document is open; the nil is passed on to both queries, and updatePanel later
    // disables the document buttons for it.
    IDocument* front = twtg::FrontDocument();
    InterfacePtr<ITWTGPrefs> prefs(TWTGUtils::QueryPrefs(front));
    if (!prefs) {
        TW_FAIL(kFile);
        return;
    }
    // Only tested here. updatePanel needs the same state at the end, and checking it now avoids
    // filling the fields and then failing on the buttons.
    InterfacePtr<ITWTGDocPrefs> state(TWTGUtils::QueryDocPrefs(front));
    if (!state) {
        TW_FAIL(kFile);
        return;
    }
    PMPoint displacement;
    // A row that fails ends the whole fill: the rows before it keep their new values, the later
    // ones their old ones, and updatePanel is not reached.
    for (const FillRow& row : kFillRows) {
        // One call gives both coordinates. The point is declared outside the loop so that it is
        // still there for the Y row.
        if (row.fForm == Fill::kDisplacementX) displacement = prefs->GetDisPlacement();
        IControlView* view = panel->FindWidget(row.fWidget, kWholeTree);
        if (!FillControl(view, row, prefs, displacement)) {
            TW_FAIL(kFile);
            return;
        }
        if (row.fRule == Rule::kNone) continue;
        // The margin-reference trio redraws at once; the fields redraw later.
        const bool16 redraw = row.fForm == Fill::kCheck ? kTrue : kFalse;
        // With the use-margin setting off, for instance, the bleed, slug and page margin boxes and
        // the margin field are all filled with their values and then disabled.
        if (RuleHolds(row.fRule, prefs))
            view->Enable(kTrue, redraw);
        else
            view->Disable(redraw);
    }
    // Comes last because it also rebuilds the layer drop-down, which has no row in kFillRows.
    updatePanel();
}

// Sets which buttons can be used, the toggle's icon and the options group, then rebuilds the layer
// list. It leaves the values of check boxes and number fields alone; those belong to Initialise.
void TWTGPanelObserver::updatePanel() {
    InterfacePtr<IPanelControlData> panel(QueryPanelData());
    // The toggle is looked up as a probe: if the panel does not hold it, nothing is changed at
    // all.
    if (!panel || !panel->FindWidget(kTWTGLabellingToggleWidgetID, kWholeTree)) {
        TW_FAIL(kFile);
        return;
    }
    IDocument* front = twtg::FrontDocument();
    InterfacePtr<ITWTGDocPrefs> state(TWTGUtils::QueryDocPrefs(front));
    if (!state) {
        TW_FAIL(kFile);
        return;
    }
    const bool16 open = front ? kTrue : kFalse;
    // Reduced to exactly kTrue or kFalse before it is combined with open below.
    const bool16 labelling = state->GetEnabled() ? kTrue : kFalse;
    struct Row {
        WidgetID fWidget;
        bool16 fEnabled;
    };
    // With a document open and labelling off, the toggle, report and reset buttons are enabled
    // while smart disable and the options group are not. With no document all five are disabled,
    // whatever the stored state says.
    const Row rows[] = {
        {kTWTGLabellingToggleWidgetID, open},
        {kTWTGSmartDisableWidgetID, open && labelling},
        {kTWTGReportWidgetID, open},
        {kTWTGResetPrefsWidgetID, open},
        {kTWTGOptionsGroupWidgetID, open && labelling},
    };
    for (const Row& row : rows) {
        IControlView* view = panel->FindWidget(row.fWidget, kWholeTree);
        if (!view) {
            TW_FAIL(kFile);
            return;
        }
        // The icon is chosen before the call below invalidates the view, so the new icon and the
        // new enabled state are drawn together.
        if (row.fWidget == kTWTGLabellingToggleWidgetID)
            view->SetRsrcID(open && labelling ? kTWTGLabellingOnIconRsrcID : kTWTGLabellingOffIconRsrcID);
        SetEnabledAndInvalidate(view, row.fEnabled);
    }
    updateLayersBox();
}

// Rebuilds the list as two fixed entries followed by the document's layers, then selects the
// stored layer name. With no document only the two fixed entries remain.
void TWTGPanelObserver::updateLayersBox() {
    IDocument* front = twtg::FrontDocument();
    InterfacePtr<IPanelControlData> panel(QueryPanelData());
    IControlView* view = panel ? panel->FindWidget(kTWTGLayerWidgetID, kWholeTree) : nullptr;
    InterfacePtr<IStringListControlData> list(view, UseDefaultIID());
    InterfacePtr<IDropDownListController> choice(view, UseDefaultIID());
    // Both interfaces come from the one view and are checked before the list is cleared, so a
    // failure never leaves it empty.
    if (!list || !choice) {
        TW_FAIL(kFile);
        return;
    }
    InterfacePtr<ITWTGPrefs> prefs(TWTGUtils::QueryPrefs(front));
    if (!prefs) {
        TW_FAIL(kFile);
        return;
    }
    const PMString setting = prefs->getLayerName();

    list->Clear(kFalse, kFalse);
    PMString labelLayer(kTWTGTWLayerStringKey);
    labelLayer.Translate();
    // Must be added first: position 0 is what the selection at the end falls back to.
    list->AddString(labelLayer, IStringListControlData::kEnd, kFalse, kFalse);
    PMString imageLayer(kTWTGImageLayerStringKey);
    imageLayer.Translate();
    list->AddString(imageLayer, IStringListControlData::kEnd, kFalse, kFalse);

    InterfacePtr<ILayerList> layers(front, UseDefaultIID());
    if (layers) {
        // Index 0 is the layer the user never sees.
        for (int32 i = 1; i < layers->GetCount(); ++i) {
            InterfacePtr<IDocumentLayer> layer(layers->QueryLayer(i));
            if (!layer) continue;
            // Layer names are the user's own text, so they are marked untranslatable below;
            // otherwise a name that happens to match a string key could be shown as something
            // else.
            PMString name = layer->GetName();
            // The label layer's own name is never offered as a document layer.
            if (name == PMString(kTWTGLabelLayerName)) continue;
            name.SetTranslatable(kFalse);
            list->AddString(name, IStringListControlData::kEnd, kFalse, kFalse);
        }
    }
    // The lookup goes by text because positions shift with the document's layers. A stored name
    // that matches the second entry gives 1 and selects it; a name that is not in the list selects
    // entry 0, and the stored setting stays unchanged.
    const int32 index = list->GetIndex(setting);
    choice->Select(index > 0 ? index : 0, kTrue, kFalse);
}

// Registers the class with the object model under this implementation ID, which is how the host
// creates the observer.
CREATE_PMINTERFACE(TWTGPanelObserver, kTWTGPanelObserverImpl);
