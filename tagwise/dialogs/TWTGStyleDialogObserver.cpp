// The label style dialog's observer: attachment, the widget messages, OK.
#include "TWTGStyleDialogObserver.h"

#include <optional>
#include <utility>

#include "ITWTGPrefs.h"
#include "TWTGDialogIDs.h"
#include "TWTGDialogSupport.h"
#include "TWTGStyleDialogNumbers.h"
#include "TWTGTrace.h"
#include "TWTGUtils.h"
#include "commands/CmdUtils.h"
#include "document/IDocument.h"
#include "ids/HostClassIDs.h"
#include "object/Factory.h"
#include "object/InterfacePtr.h"
#include "ui/IControlView.h"
#include "ui/IDropDownListController.h"
#include "ui/IPanelControlData.h"
#include "ui/IStringListControlData.h"
#include "ui/ITextValue.h"

namespace {
const char* const kFile = "TWTGStyleDialogObserver";

// The widgets observed, in the order of attachment, with their protocols.
const std::pair<WidgetID, PMIID> kObserved[] = {
    {kTWTGStyleUseTextStyleWidgetID, IID_ITRISTATECONTROLDATA},
    {kTWTGStyleUseDefaultWidgetID, IID_ITRISTATECONTROLDATA},
    {kTWTGStyleResetWidgetID, IID_IBOOLEANCONTROLDATA},
    {kTWTGStyleMoveUpWidgetID, IID_ITRISTATECONTROLDATA},
    {kTWTGStyleMoveDownWidgetID, IID_ITRISTATECONTROLDATA},
    {kTWTGStyleLineListWidgetID, IID_ILISTCONTROLDATA},
    {kTWTGStyleFontFamilyWidgetID, IID_ISTRINGLISTCONTROLDATA},
    {kTWTGStyleFontStyleWidgetID, IID_ISTRINGLISTCONTROLDATA},
    {kTWTGStyleTextStyleWidgetID, IID_ISTRINGLISTCONTROLDATA},
    {kTWTGStyleFontSizeWidgetID, IID_ITEXTCONTROLDATA},
    {kTWTGStyleColorCyanWidgetID, IID_ITEXTCONTROLDATA},
    {kTWTGStyleColorMagentaWidgetID, IID_ITEXTCONTROLDATA},
    {kTWTGStyleColorYellowWidgetID, IID_ITEXTCONTROLDATA},
    {kTWTGStyleColorBlackWidgetID, IID_ITEXTCONTROLDATA},
    {kTWTGStyleUseStrokeWidgetID, IID_ITRISTATECONTROLDATA},
    {kTWTGStyleUseBGColorWidgetID, IID_ITRISTATECONTROLDATA},
    {kTWTGStyleCenterContentWidgetID, IID_ITRISTATECONTROLDATA},
};

// The fields that a label frame box switches, in the order they are switched.
const WidgetID kBackgroundFields[] = {kTWTGStyleBGColorCyanWidgetID, kTWTGStyleBGColorMagentaWidgetID,
                                      kTWTGStyleBGColorYellowWidgetID, kTWTGStyleBGColorBlackWidgetID};
// The weight goes with the four colour parts, so the stroke box switches five fields where the
// background box switches four.
const WidgetID kStrokeFields[] = {kTWTGStyleStrokeColorCyanWidgetID, kTWTGStyleStrokeColorMagentaWidgetID,
                                  kTWTGStyleStrokeColorYellowWidgetID, kTWTGStyleStrokeColorBlackWidgetID,
                                  kTWTGStyleStrokeWeightWidgetID};

// N is deduced from the array, so a field added to one of the lists above is switched without a
// change here.
template <size_t N>
void EnableFields(IPanelControlData* panel, const WidgetID (&fields)[N], bool16 enable) {
    // The first widget that cannot be switched ends the loop, and the fields after it keep their
    // state.
    for (WidgetID w : fields)
        if (!twtg::EnableDialogWidget(panel, w, enable)) return;
}
}  // namespace

TWTGStyleDialogObserver::TWTGStyleDialogObserver(IPMUnknown* boss) : CDialogObserver(boss) {}

TWTGStyleDialogObserver::~TWTGStyleDialogObserver() = default;

void TWTGStyleDialogObserver::AttachWidget(IPanelControlData* panel, const WidgetID& widgetID, const PMIID& protocol) {
    twtg::AttachDialogWidget(this, panel, widgetID, protocol);
}

void TWTGStyleDialogObserver::DetachWidget(IPanelControlData* panel, const WidgetID& widgetID, const PMIID& protocol) {
    twtg::DetachDialogWidget(this, panel, widgetID, protocol);
}

// The base class attaches its own widgets first, then the table's follow. The edited copies are
// loaded afresh at each attachment, so changes from an earlier session that were not stored do not
// carry over.
void TWTGStyleDialogObserver::AutoAttach() {
    CDialogObserver::AutoAttach();
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    if (!panel) {
        TW_FAIL(kFile);
        return;
    }
    for (const auto& w : kObserved) AttachWidget(panel, w.first, w.second);
    InterfacePtr<ITWTGPrefs> prefs(TWTGUtils::QueryPrefs(document()));
    if (!prefs) {
        TW_FAIL(kFile);
        return;
    }
    // From here on the handlers change these members and not the preferences; storeLines is what
    // writes them back.
    fLabelStyles = prefs->getLabelStyles();
    fLabelStrings = prefs->getLabelStrings();
    fCenterContent = prefs->GetCenterContent();
    // handleChoice uses this count as the border between character and paragraph styles in the
    // text style list, so it starts from zero before initialize() runs.
    fCharStyleCount = 0;
    initialize();
}

void TWTGStyleDialogObserver::AutoDetach() {
    CDialogObserver::AutoDetach();
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    if (!panel) {
        TW_FAIL(kFile);
        return;
    }
    // Walks the same table as AutoAttach, so each widget is detached with exactly the protocol it
    // was attached with.
    for (const auto& w : kObserved) DetachWidget(panel, w.first, w.second);
}

void TWTGStyleDialogObserver::Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol,
                                     void* changedBy) {
    // The frame settings, the lines and the relabelling are one undo step.
    std::optional<CmdUtils::SequenceContext> step;
    // The sequence has to be open before the base class sees the OK press, because the
    // controller's command is processed in there. As a local it stays open until Update returns,
    // by whichever path, and so also covers storeLines.
    if (twtg::IsOKPress(theChange, theSubject)) step.emplace();

    // On OK this runs the controller's ApplyDialogFields, so the frame settings are stored before
    // the lines are stored below.
    CDialogObserver::Update(theChange, theSubject, protocol, changedBy);
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    if (!panel) {
        TW_FAIL(kFile);
        return;
    }
    // Not checked at once, because a message that none of the branches below handles needs no
    // view.
    InterfacePtr<IControlView> view(theSubject, UseDefaultIID());
    // Push buttons arrive here as well as check boxes: OK, reset and the two move buttons are
    // handled as a true state in handleChecked.
    if (theChange == kTrueStateMessage || theChange == kFalseStateMessage) {
        if (!view) {
            TW_FAIL(kFile);
            return;
        }
        if (theChange == kTrueStateMessage)
            handleChecked(panel, view->GetWidgetID());
        else
            handleUnchecked(panel, view->GetWidgetID());
    }
    // The protocol tests are independent of the state test above and not alternatives to it, so
    // one message may pass through more than one branch.
    if (protocol == IID_ILISTCONTROLDATA) {
        if (!view) {
            TW_FAIL(kFile);
            return;
        }
        if (view->GetWidgetID() == kTWTGStyleLineListWidgetID) {
            // Another line was selected. The rows themselves have not changed, and a rebuild would
            // drop the selection, hence the zero; the widgets then take over the new line's style,
            // and the face list follows its family.
            updatePanel(0);
            setLabelOptions();
            UpdateFontStyle(0);
        }
    }
    if (protocol == IID_ITEXTCONTROLDATA) {
        InterfacePtr<ITextValue> value(view, UseDefaultIID());
        if (!value) {
            TW_FAIL(kFile);
            return;
        }
        handleNumber(view->GetWidgetID(), value->GetTextAsValue(nullptr, nullptr));
    }
    // Other string list messages are ignored; only a changed popup choice may alter the line's
    // style.
    if (protocol == IID_ISTRINGLISTCONTROLDATA && theChange == kPopupChangeStateMessage) {
        InterfacePtr<IDropDownListController> choice(view, UseDefaultIID());
        InterfacePtr<IStringListControlData> entries(view, UseDefaultIID());
        if (!choice || !entries) {
            TW_FAIL(kFile);
            return;
        }
        const int32 index = choice->GetSelected();
        // A negative index means that no entry is chosen, so there is no text to fetch.
        if (index >= 0) handleChoice(view->GetWidgetID(), index, entries->GetString(index));
    }
}

// The style cases write straight into the selected element of fLabelStyles and do nothing when no
// line is selected. The kind is set before the refresh calls, because updatePanel and
// updateLabelStatus show what the style holds at that moment.
void TWTGStyleDialogObserver::handleChecked(IPanelControlData* panel, WidgetID widget) {
    switch (widget) {
        case kTWTGStyleUseDefaultWidgetID:
            if (TWTGLabelStyle* style = getSelectedLabelStyle()) {
                style->fKind = kUseDefaultStyle;
                updatePanel(0);
                updateLabelStatus(-1);
            }
            break;
        case kTWTGStyleUseTextStyleWidgetID:
            if (TWTGLabelStyle* style = getSelectedLabelStyle()) {
                style->fKind = kUseCharStyle;
                updatePanel(0);
                updateLabelStatus(-1);
                setLabelOptions();
            }
            break;
        case kTWTGStyleMoveUpWidgetID:
            moveLabelUp();
            break;
        case kTWTGStyleMoveDownWidgetID:
            moveLabelDown();
            break;
        case kTWTGStyleResetWidgetID:
            resetLabelStringsAndStyles();
            break;
        case kTWTGStyleCenterContentWidgetID:
            fCenterContent = kTrue;
            break;
        case kTWTGStyleUseBGColorWidgetID:
            EnableFields(panel, kBackgroundFields, kTrue);
            break;
        case kTWTGStyleUseStrokeWidgetID:
            EnableFields(panel, kStrokeFields, kTrue);
            break;
        // Reached after the base class has dealt with the same OK press, and still inside the undo
        // step that Update opened.
        case kOKButtonWidgetID:
            storeLines();
            break;
        default:
            break;
    }
}

// Clearing either style box makes the line use its own font. For example, a line of kind
// kUseParaStyle becomes kUseOwnFont when the text style box is cleared, just as one of kind
// kUseCharStyle does.
void TWTGStyleDialogObserver::handleUnchecked(IPanelControlData* panel, WidgetID widget) {
    switch (widget) {
        case kTWTGStyleUseDefaultWidgetID:
        case kTWTGStyleUseTextStyleWidgetID:
            if (TWTGLabelStyle* style = getSelectedLabelStyle()) {
                style->fKind = kUseOwnFont;
                updatePanel(0);
                updateLabelStatus(-1);
            }
            break;
        case kTWTGStyleCenterContentWidgetID:
            fCenterContent = kFalse;
            break;
        case kTWTGStyleUseBGColorWidgetID:
            EnableFields(panel, kBackgroundFields, kFalse);
            break;
        case kTWTGStyleUseStrokeWidgetID:
            EnableFields(panel, kStrokeFields, kFalse);
            break;
        default:
            break;
    }
}

void TWTGStyleDialogObserver::handleNumber(WidgetID widget, const PMReal& value) {
    const bool isSize = widget == kTWTGStyleFontSizeWidgetID;
    // The part is the position in getFontColor's and setFontColor's argument order; -1 marks a
    // widget that is no colour field.
    const int32 part = widget == kTWTGStyleColorCyanWidgetID      ? 0
                       : widget == kTWTGStyleColorMagentaWidgetID ? 1
                       : widget == kTWTGStyleColorYellowWidgetID  ? 2
                       : widget == kTWTGStyleColorBlackWidgetID   ? 3
                                                                  : -1;
    if (!isSize && part < 0) return;
    TWTGLabelStyle* style = getSelectedLabelStyle();
    if (!style) return;
    if (isSize) {
        // Limited first, then cut to whole points: 12.7 is stored as 12, 0 as 1 and 2000 as 1296.
        style->fSize = twtg::StoredFontSize(value);
    } else {
        // The style takes its colour as a whole, so the other three parts are read and written
        // back unchanged. With 10, 20, 30, 40 stored, typing 55.5 for magenta gives 10, 55, 30,
        // 40.
        PMReal parts[4];
        style->getFontColor(parts[0], parts[1], parts[2], parts[3]);
        parts[part] = twtg::StoredPercent(value);
        style->setFontColor(parts[0], parts[1], parts[2], parts[3]);
    }
    updateLabelStatus(-1);
}

// A text style choice counts only while the line already uses a character or paragraph style; with
// the default style or its own font, the line stays as it is.
void TWTGStyleDialogObserver::handleChoice(WidgetID widget, int32 index, const PMString& text) {
    if (widget != kTWTGStyleFontFamilyWidgetID && widget != kTWTGStyleFontStyleWidgetID &&
        widget != kTWTGStyleTextStyleWidgetID)
        return;
    TWTGLabelStyle* style = getSelectedLabelStyle();
    if (!style) return;
    if (widget == kTWTGStyleFontFamilyWidgetID) {
        style->setFontFamily(text);
        updateLabelStatus(-1);
        // Must come after setFontFamily, since the face list is built from the family now stored
        // in the selected line's style.
        UpdateFontStyle(1);
    } else if (widget == kTWTGStyleFontStyleWidgetID) {
        style->setFontStyle(text);
        updateLabelStatus(-1);
    } else if (style->fKind == kUseCharStyle || style->fKind == kUseParaStyle) {
        // The list shows the character styles first and the paragraph styles after them. With
        // fCharStyleCount at 5, index 4 is a character style and index 5 the first paragraph
        // style. The kind is set along with the name, so one choice can move a line from one sort
        // to the other.
        if (index < fCharStyleCount) {
            style->setCharStyle(text);
            style->fKind = kUseCharStyle;
        } else {
            style->setParaStyle(text);
            style->fKind = kUseParaStyle;
        }
        updateLabelStatus(-1);
    }
}

// Uses a second command, separate from the controller's; the order of the two comes from Update,
// where the base class runs first.
void TWTGStyleDialogObserver::storeLines() {
    IDocument* doc = document();
    InterfacePtr<ICommand> cmd(TWTGUtils::CreateSetPrefsCmd(doc));
    InterfacePtr<ITWTGPrefs> record(cmd, UseDefaultIID());
    if (!record) {
        TW_FAIL(kFile);
        return;
    }
    record->setLabelStyles(fLabelStyles);
    record->setLabelStrings(fLabelStrings);
    record->SetCenterContent(fCenterContent);
    // A dialog's OK cannot fail: a refused change leaves the settings as they were.
    (void)CmdUtils::ProcessCommand(cmd);
    // Relabelling comes after the command, so that it works with the settings just stored. Without
    // a document only the application preferences were changed, and there is nothing to relabel.
    if (doc) twtg::RelabelWhenEnabled(doc);
}

CREATE_PMINTERFACE(TWTGStyleDialogObserver, kTWTGStyleDialogObserverImpl);
