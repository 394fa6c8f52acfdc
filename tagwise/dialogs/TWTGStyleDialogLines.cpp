// The label style dialog's lines: filling the widgets, the rows and their
// style summaries, the selected line's style, moves and the reset.
#include <algorithm>
#include <utility>
#include <vector>

#include "ITWTGPrefs.h"
#include "TWTGDialogIDs.h"
#include "TWTGDialogSupport.h"
#include "TWTGStringKeys.h"
#include "TWTGStyleDialogNumbers.h"
#include "TWTGStyleDialogObserver.h"
#include "TWTGTrace.h"
#include "TWTGUtils.h"
#include "application/ISession.h"
#include "application/IWorkspace.h"
#include "document/IDocument.h"
#include "fonts/IFontFamily.h"
#include "fonts/IFontMgr.h"
#include "fonts/IPMFont.h"
#include "object/InterfacePtr.h"
#include "object/ObjectUtils.h"
#include "text/IStyleInfo.h"
#include "text/IStyleNameTable.h"
#include "ui/IControlView.h"
#include "ui/IDropDownListController.h"
#include "ui/IListBoxController.h"
#include "ui/IPanelControlData.h"
#include "ui/IStringListControlData.h"
#include "ui/ITextControlData.h"
#include "ui/ITextValue.h"
#include "ui/ITriStateControlData.h"
#include "ui/SDKListBoxHelper.h"

namespace {
const char* const kFile = "TWTGStyleDialogLines";

// The seven widgets of a line's own font: family, face, size, text colour.
const WidgetID kFontWidgets[] = {kTWTGStyleFontFamilyWidgetID, kTWTGStyleFontStyleWidgetID,
                                 kTWTGStyleFontSizeWidgetID,   kTWTGStyleColorCyanWidgetID,
                                 kTWTGStyleColorMagentaWidgetID, kTWTGStyleColorYellowWidgetID,
                                 kTWTGStyleColorBlackWidgetID};
// The order matters: setLabelOptions pairs entry i with part i of the style's colour, so cyan,
// magenta, yellow and black must stay in the order getFontColor returns them.
const WidgetID kTextColorWidgets[] = {kTWTGStyleColorCyanWidgetID, kTWTGStyleColorMagentaWidgetID,
                                      kTWTGStyleColorYellowWidgetID, kTWTGStyleColorBlackWidgetID};

// Marks a copy as not translatable, so that a font or style name that happens to equal a string
// key is shown as it is.
PMString Literal(const PMString& text) {
    PMString s(text);
    s.SetTranslatable(kFalse);
    return s;
}

// Drops the fraction and keeps to the 16-bit range: 10.9 gives "10" and 40000 gives "32767".
PMString Number(const PMReal& value) {
    PMString s;
    s.AppendNumber(static_cast<int32>(twtg::Whole16(value)));
    s.SetTranslatable(kFalse);
    return s;
}

// A drop-down's entries and its choice; both nil when either is missing.
struct DropDown {
    InterfacePtr<IStringListControlData> fList;
    InterfacePtr<IDropDownListController> fChoice;
    // Clears both pointers when only one was found, so a caller tests the struct once and can then
    // use the list and the choice without further checks.
    DropDown(IPanelControlData* panel, WidgetID w) {
        IControlView* view = twtg::FindDialogWidget(panel, w);
        fList = InterfacePtr<IStringListControlData>(view, UseDefaultIID());
        fChoice = InterfacePtr<IDropDownListController>(view, UseDefaultIID());
        if (!fList || !fChoice) {
            fList.reset();
            fChoice.reset();
        }
    }
    explicit operator bool() const { return fList && fChoice; }
};

// Returns a counted reference that the caller must release; the callers hand it straight to an
// InterfacePtr.
IFontMgr* QueryFontMgr() {
    return gSession ? static_cast<IFontMgr*>(gSession->QueryInterface(IID_IFONTMGR)) : nullptr;
}

// The workspace whose styles the dialog lists: the document's, else the session's.
IWorkspace* QueryStyleWorkspace(IDocument* document) {
    // forget() passes the reference on to the caller; without it the temporary pointer would
    // release the workspace before it is returned.
    if (document) return InterfacePtr<IWorkspace>(document->GetDocWorkSpace(), UseDefaultIID()).forget();
    return gSession ? gSession->QueryWorkspace() : nullptr;
}

// Appends the names of one style table silently; false when the table is missing.
bool AppendStyleNames(IWorkspace* workspace, PMIID table, IStringListControlData* list) {
    // The IID decides which table is read: the same workspace carries the character style names
    // and the paragraph style names as separate interfaces of one type.
    InterfacePtr<IStyleNameTable> styles(workspace, table);
    if (!styles) return false;
    IDataBase* db = ::GetDataBase(workspace);
    for (int32 i = 0; i < styles->GetNumStyles(); ++i) {
        InterfacePtr<IStyleInfo> info(db, styles->GetNthStyle(i), UseDefaultIID());
        // A style without info is skipped, so the list can grow by fewer entries than
        // GetNumStyles. Positions must therefore be counted in the list, not in the table.
        if (!info) continue;
        list->AddString(Literal(info->GetName()), IStringListControlData::kEnd, kFalse, kFalse);
    }
    return true;
}

// Sets a box's state silently from a flag.
void SetBox(ITriStateControlData* box, bool16 on, bool16 notify) {
    // With notify on, the change also reaches this dialog's own handlers as if the user had
    // clicked. Pass kFalse when the box merely mirrors state that is already held.
    box->SetState(on ? ITriStateControlData::kSelected : ITriStateControlData::kUnselected, kTrue, notify);
}
}  // namespace

// Fills the dialog once, called at the end of AutoAttach. The line styles, the line keys and the
// centring flag must have been copied from the preferences before, since the last steps read them.
// Each missing interface ends the filling at that point and leaves the later widgets as they are.
void TWTGStyleDialogObserver::initialize() {
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    if (!panel) {
        TW_FAIL(kFile);
        return;
    }
    // Font families.
    DropDown families(panel, kTWTGStyleFontFamilyWidgetID);
    InterfacePtr<IFontMgr> fontMgr(QueryFontMgr());
    if (!families || !fontMgr) {
        TW_FAIL(kFile);
        return;
    }
    // Cleared and filled without messages; only the selection below redraws the widget.
    families.fList->Clear(kFalse, kFalse);
    for (int32 i = 0; i < fontMgr->GetNumFamilies(); ++i) {
        InterfacePtr<IFontFamily> family(fontMgr->QueryFontFamily(i));
        if (!family) break;
        families.fList->AddString(Literal(family->GetFamilyName()), IStringListControlData::kEnd, kFalse, kFalse);
    }
    families.fChoice->Select(0, kTrue, kFalse);
    // The faces depend on the family, so their list is filled as well; 0 keeps the first face from
    // being stored into a line's style.
    UpdateFontStyle(0);

    // Character styles, then paragraph styles.
    DropDown textStyles(panel, kTWTGStyleTextStyleWidgetID);
    InterfacePtr<IWorkspace> workspace(QueryStyleWorkspace(document()));
    if (!textStyles || !workspace) {
        TW_FAIL(kFile);
        return;
    }
    textStyles.fList->Clear(kFalse, kFalse);
    if (!AppendStyleNames(workspace, IID_ICHARSTYLENAMETABLE, textStyles.fList)) {
        TW_FAIL(kFile);
        return;
    }
    // Taken between the two appends, this is the border inside the shared list. With 3 character
    // and 5 paragraph styles it is 3: entries 0 to 2 are character styles and 3 to 7 paragraph
    // styles. handleChoice tells the two kinds apart by this number alone, so nothing may be
    // inserted in front or sorted afterwards.
    fCharStyleCount = textStyles.fList->Length();
    textStyles.fChoice->Select(0, kTrue, kFalse);
    if (!AppendStyleNames(workspace, IID_IPARASTYLENAMETABLE, textStyles.fList)) {
        TW_FAIL(kFile);
        return;
    }
    textStyles.fChoice->Select(0, kTrue, kFalse);

    InterfacePtr<ITWTGPrefs> prefs(TWTGUtils::QueryPrefs(document()));
    if (!prefs) {
        TW_FAIL(kFile);
        return;
    }
    // The label frame: the boxes notify, so their handlers set the fields' enable states too.
    struct Frame {
        WidgetID fBox;
        bool16 fOn;
        std::vector<std::pair<WidgetID, PMReal>> fFields;
    };
    // These four are used twice: the background entry copies them before GetStrokeColor overwrites
    // them, so the two frames must be built in this order.
    PMReal c = 0, m = 0, y = 0, k = 0;
    prefs->GetBGColor(c, m, y, k);
    // The preferences store "no background", the box shows "use background", hence the reversal;
    // the stroke flag is reversed likewise.
    const Frame background{kTWTGStyleUseBGColorWidgetID, static_cast<bool16>(prefs->GetNoBGColor() ? kFalse : kTrue),
                           {{kTWTGStyleBGColorCyanWidgetID, c},
                            {kTWTGStyleBGColorMagentaWidgetID, m},
                            {kTWTGStyleBGColorYellowWidgetID, y},
                            {kTWTGStyleBGColorBlackWidgetID, k}}};
    prefs->GetStrokeColor(c, m, y, k);
    const Frame stroke{kTWTGStyleUseStrokeWidgetID, static_cast<bool16>(prefs->GetUseNoStrokeColor() ? kFalse : kTrue),
                       {{kTWTGStyleStrokeWeightWidgetID, prefs->GetStrokeWeight()},
                        {kTWTGStyleStrokeColorCyanWidgetID, c},
                        {kTWTGStyleStrokeColorMagentaWidgetID, m},
                        {kTWTGStyleStrokeColorYellowWidgetID, y},
                        {kTWTGStyleStrokeColorBlackWidgetID, k}}};
    for (const Frame& frame : {background, stroke}) {
        InterfacePtr<ITriStateControlData> box(twtg::FindDialogWidget(panel, frame.fBox), UseDefaultIID());
        if (!box) {
            TW_FAIL(kFile);
            return;
        }
        SetBox(box, frame.fOn, kTrue);
        for (const auto& field : frame.fFields) {
            InterfacePtr<ITextValue> value(twtg::FindDialogWidget(panel, field.first), UseDefaultIID());
            if (!value) {
                TW_FAIL(kFile);
                return;
            }
            // The frame fields are not among the observed widgets. Their contents stay in the
            // widgets until the controller reads them on OK.
            value->SetTextFromValue(field.second, kTrue, kTrue);
            // The state is set directly as well, so it does not depend only on the handler that
            // the box's message runs.
            twtg::EnableDialogWidget(panel, field.first, frame.fOn);
        }
    }
    InterfacePtr<ITriStateControlData> center(twtg::FindDialogWidget(panel, kTWTGStyleCenterContentWidgetID),
                                              UseDefaultIID());
    if (!center) {
        TW_FAIL(kFile);
        return;
    }
    // Silent, because fCenterContent already holds this value and a message would only write it
    // back.
    SetBox(center, fCenterContent, kFalse);
    // Comes last because building the rows also works out each line's summary and then sets the
    // enable states for the current selection.
    updatePanel(1);
}

// Brings the widgets in line with the selected row. A nonzero argument also empties and refills
// the list box, needed after the keys or their order change; 0 leaves the rows alone, as when only
// the selection or a line's kind changed.
void TWTGStyleDialogObserver::updatePanel(int16 rebuild) {
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    if (!panel) {
        TW_FAIL(kFile);
        return;
    }
    if (rebuild) {
        SDKListBoxHelper rows(this, kTWTGPluginID, kTWTGStyleLineListWidgetID, kInvalidWidgetID);
        rows.EmptyCurrentListBox();
        // Rows are added in the order of fLabelStrings, so a row number is also the index of its
        // key. The other methods rely on this.
        for (int32 i = 0; i < fLabelStrings.Length(); ++i) {
            PMString name(fLabelStrings[i]);
            // Only the copy is translated. fLabelStrings keeps the untranslated key, by which the
            // style is found.
            name.Translate();
            rows.AddElement(name, kTWTGStyleLineNameWidgetID, -2);
            // The row just added is the last one: after the first AddElement the count is 1 and
            // the summary goes to row 0. This call also creates a style for a key that has none
            // yet.
            updateLabelStatus(rows.GetElementCount() - 1);
        }
    }
    InterfacePtr<ITriStateControlData> useDefault(twtg::FindDialogWidget(panel, kTWTGStyleUseDefaultWidgetID),
                                                  UseDefaultIID());
    InterfacePtr<ITriStateControlData> useTextStyle(twtg::FindDialogWidget(panel, kTWTGStyleUseTextStyleWidgetID),
                                                    UseDefaultIID());
    IControlView* textStyle = twtg::FindDialogWidget(panel, kTWTGStyleTextStyleWidgetID);
    std::vector<IControlView*> fontWidgets;
    for (WidgetID w : kFontWidgets) fontWidgets.push_back(twtg::FindDialogWidget(panel, w));
    // All widgets are checked before the first one is switched, so a missing one leaves no
    // half-changed panel.
    if (!useDefault || !useTextStyle || !textStyle ||
        std::find(fontWidgets.begin(), fontWidgets.end(), nullptr) != fontWidgets.end()) {
        TW_FAIL(kFile);
        return;
    }
    auto enableFont = [&](bool16 on) {
        for (IControlView* v : fontWidgets) twtg::EnableDialogWidget(panel, v->GetWidgetID(), on);
    };
    // Everything is switched off first and then enabled by case, so with no row selected all of
    // these widgets stay disabled.
    twtg::EnableDialogWidget(panel, kTWTGStyleUseDefaultWidgetID, kFalse);
    twtg::EnableDialogWidget(panel, kTWTGStyleUseTextStyleWidgetID, kFalse);
    enableFont(kFalse);
    twtg::EnableDialogWidget(panel, kTWTGStyleTextStyleWidgetID, kFalse);

    const int32 row = selectedRow();
    if (row < 0) return;
    // Row 0 is the default line. It has no other line to follow, so its font fields are open and
    // the two boxes that choose a source stay disabled.
    if (row == 0) {
        enableFont(kTrue);
        return;
    }
    TWTGLabelStyle* style = getSelectedLabelStyle();
    if (!style) return;
    twtg::EnableDialogWidget(panel, kTWTGStyleUseDefaultWidgetID, kTrue);
    twtg::EnableDialogWidget(panel, kTWTGStyleUseTextStyleWidgetID, kTrue);
    const int32 kind = style->fKind;
    // A kind other than the three named ones counts as default here, so an unknown value still
    // gives a definite state to both boxes.
    const bool isDefault = kind != kUseOwnFont && kind != kUseCharStyle && kind != kUseParaStyle;
    // Both boxes are set silently. An unchecked message from here would run handleUnchecked and
    // turn the selected line into one with its own font merely because it was selected.
    SetBox(useDefault, isDefault ? kTrue : kFalse, kFalse);
    SetBox(useTextStyle, kind == kUseCharStyle || kind == kUseParaStyle ? kTrue : kFalse, kFalse);
    if (kind == kUseOwnFont) enableFont(kTrue);
    if (kind == kUseCharStyle || kind == kUseParaStyle)
        twtg::EnableDialogWidget(panel, kTWTGStyleTextStyleWidgetID, kTrue);
}

// Rewrites the summary cell of one row from its style. A negative row stands for the selected one,
// which lets the handlers pass -1 after changing a style; with nothing selected, or a row past the
// last key, nothing happens.
void TWTGStyleDialogObserver::updateLabelStatus(int32 row) {
    if (row < 0) row = selectedRow();
    if (row < 0 || row >= fLabelStrings.Length()) return;
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    IControlView* cell = TWTGUtils::GetCellWidget(twtg::FindDialogWidget(panel.get(), kTWTGStyleLineListWidgetID),
                                                  row, kTWTGStyleLineSummaryWidgetID);
    InterfacePtr<ITextControlData> summary(cell, UseDefaultIID());
    if (!summary) {
        TW_FAIL(kFile);
        return;
    }
    // Works on a copy, because the pointer from getLabelStyle refers into a vector that may grow.
    // A key without a style gets one appended by this lookup.
    const TWTGLabelStyle style = *getLabelStyle(fLabelStrings[row]);
    PMString text;
    switch (style.fKind) {
        case kUseDefaultStyle:
            text = PMString(kTWTGDefaultTagwiseStyleStringKey, PMString::kTranslateDuringCall);
            break;
        case kUseOwnFont: {
            PMReal c = 0, m = 0, y = 0, k = 0;
            // Builds text such as "Arial + Bold + 12pt + (0%,0%,0%,100%)", with size and colour
            // parts cut to whole numbers.
            style.getFontColor(c, m, y, k);
            text.Append(style.getFontFamily());
            text.Append(" + ");
            text.Append(style.getFontStyle());
            text.Append(" + ");
            text.Append(Number(style.fSize));
            text.Append("pt");
            text.Append(" + (");
            text.Append(Number(c));
            text.Append("%,");
            text.Append(Number(m));
            text.Append("%,");
            text.Append(Number(y));
            text.Append("%,");
            text.Append(Number(k));
            text.Append("%)");
            break;
        }
        case kUseCharStyle:
            text.Append("(A) ");
            text.Append(TWTGUtils::convertFromInternalStyleName(style.getCharStyle()));
            break;
        case kUseParaStyle:
            text = PMString(kTWTGParaCharStringKey, PMString::kTranslateDuringCall);
            text.Append(TWTGUtils::convertFromInternalStyleName(style.getParaStyle()));
            break;
        default:
            // An unknown kind leaves the cell's present text untouched.
            return;
    }
    // The text is already translated or made of names, so it is marked literal to keep it from
    // being looked up as a key.
    summary->SetString(Literal(text), kTrue, kTrue, kTrue);
}

// Shows the selected line's style in the font, colour and text style widgets. It is the reverse of
// handleNumber and handleChoice, which carry the user's input from these widgets into the style.
void TWTGStyleDialogObserver::setLabelOptions() {
    if (selectedRow() < 0) return;
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    DropDown families(panel.get(), kTWTGStyleFontFamilyWidgetID);
    DropDown faces(panel.get(), kTWTGStyleFontStyleWidgetID);
    DropDown textStyles(panel.get(), kTWTGStyleTextStyleWidgetID);
    InterfacePtr<ITextControlData> size(twtg::FindDialogWidget(panel.get(), kTWTGStyleFontSizeWidgetID),
                                        UseDefaultIID());
    std::vector<InterfacePtr<ITextControlData>> colors;
    for (WidgetID w : kTextColorWidgets)
        colors.emplace_back(twtg::FindDialogWidget(panel.get(), w), UseDefaultIID());
    if (!families || !faces || !textStyles || !size ||
        std::any_of(colors.begin(), colors.end(), [](const auto& c) { return !c; })) {
        TW_FAIL(kFile);
        return;
    }
    TWTGLabelStyle* style = getSelectedLabelStyle();
    if (!style) return;
    const int32 kind = style->fKind;
    const PMString textStyleName =
        kind == kUseCharStyle ? style->getCharStyle() : (kind == kUseParaStyle ? style->getParaStyle() : PMString());
    // With no style name the first entry is chosen with a message, which comes back through
    // handleChoice. A line just switched to a text style thereby gets that entry stored as its
    // style, while for a line of the default style or its own font handleChoice ignores it. A name
    // already stored is selected silently.
    if (textStyleName.IsEmpty())
        textStyles.fChoice->Select(0, kTrue, kTrue);
    else
        textStyles.fChoice->Select(textStyles.fList->GetIndex(TWTGUtils::convertFromInternalStyleName(textStyleName)),
                                   kTrue, kFalse);

    // A line of the default style shows the default line's values; a copy,
    // since looking that line up may append its style.
    const TWTGLabelStyle shown =
        kind == kUseDefaultStyle ? *getLabelStyle(PMString(kTWTGDefaultTagwiseStyleStringKey)) : *getSelectedLabelStyle();
    // Silent, as the field is observed: a message would take the shown value through handleNumber
    // into the selected line, so a line of the default style would be given a copy of the
    // default's size. The same holds for the colours below.
    size->SetString(Number(shown.fSize), kTrue, kFalse, kTrue);
    PMReal parts[4];
    shown.getFontColor(parts[0], parts[1], parts[2], parts[3]);
    for (size_t i = 0; i < colors.size(); ++i) {
        PMString percent = Number(parts[i]);
        percent.Append("%");
        colors[i]->SetString(Literal(percent), kTrue, kFalse, kTrue);
    }
    // A family that is not in the list shows as the first entry. The selection is silent, so the
    // name stored in the style stays as it was.
    const int32 family = families.fList->GetIndex(shown.getFontFamily());
    families.fChoice->Select(family < 0 ? 0 : family, kTrue, kFalse);
    const int32 face = faces.fList->GetIndex(shown.getFontStyle());
    faces.fChoice->Select(face < 0 ? 0 : face, kTrue, kFalse);
}

// Refills the face list for the family of the selected line. A nonzero argument also announces the
// new selection, so that it is stored.
void TWTGStyleDialogObserver::UpdateFontStyle(int16 notify) {
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    DropDown faces(panel.get(), kTWTGStyleFontStyleWidgetID);
    if (!faces) {
        TW_FAIL(kFile);
        return;
    }
    faces.fList->Clear(kFalse, kFalse);
    // Used when no line is selected or the line's style names no family.
    PMString familyName("Arial", PMString::kNoTranslate);
    if (TWTGLabelStyle* style = getSelectedLabelStyle(); style && !style->getFontFamily().IsEmpty())
        familyName = style->getFontFamily();
    InterfacePtr<IFontMgr> fontMgr(QueryFontMgr());
    InterfacePtr<IFontFamily> family(fontMgr ? fontMgr->QueryFontFamily(familyName) : nullptr);
    if (!family) {
        TW_FAIL(kFile);
        return;
    }
    for (int32 i = 0; i < family->GetNumFaces(); ++i) {
        InterfacePtr<IPMFont> face(family->QueryFace(i));
        if (!face) break;
        faces.fList->AddString(Literal(face->GetFaceName()), IStringListControlData::kEnd, kFalse, kFalse);
    }
    // With notify, choosing the first face re-enters handleChoice, which stores it. This is needed
    // after a change of family, since the style would otherwise keep a face name of the old
    // family. With 0 the style is not changed.
    faces.fChoice->Select(0, kTrue, notify ? kTrue : kFalse);
}

// Null when no row is selected. Otherwise it has the lifetime and side effect of getLabelStyle:
// the pointer refers into fLabelStyles, and a missing style is created.
TWTGLabelStyle* TWTGStyleDialogObserver::getSelectedLabelStyle() {
    const int32 row = selectedRow();
    if (row < 0 || row >= fLabelStrings.Length()) return nullptr;
    return getLabelStyle(fLabelStrings[row]);
}

// Finds the first style with this key and appends a new one when there is none, so the result is
// not null. The pointer goes stale as soon as fLabelStyles grows or is cleared; copy the style if
// another lookup may follow.
TWTGLabelStyle* TWTGStyleDialogObserver::getLabelStyle(PMString key) {
    for (TWTGLabelStyle& style : fLabelStyles)
        if (style.getLabelKey() == key) return &style;
    fLabelStyles.Append(TWTGLabelStyle(key));
    return &fLabelStyles.back();
}

void TWTGStyleDialogObserver::moveLabelDown() {
    // Signed: neither no selection (-1), row 0 nor the last row moves.
    const int32 s = selectedRow();
    // With 5 lines, rows 1 to 3 can move down; row 0 is fixed and row 4 has nothing below it.
    if (s <= 0 || s >= fLabelStrings.Length() - 1) return;
    // Only the keys change places. Styles are found by key, not by position, so fLabelStyles needs
    // no matching swap.
    std::swap(fLabelStrings[s], fLabelStrings[s + 1]);
    updatePanel(1);
    // Selected after the rebuild, which empties the list box; this way the moved line stays
    // selected and can be moved again at once.
    selectRow(s + 1);
}

void TWTGStyleDialogObserver::moveLabelUp() {
    // Nothing moves into row 0, the default-style line.
    const int32 s = selectedRow();
    // Row 1 stays because its upper neighbour is the default line, while row 2 can move to row 1.
    if (s <= 1 || s >= fLabelStrings.Length()) return;
    std::swap(fLabelStrings[s - 1], fLabelStrings[s]);
    updatePanel(1);
    selectRow(s - 1);
}

void TWTGStyleDialogObserver::resetLabelStringsAndStyles() {
    // Must be read before the vectors are cleared, since it is looked up among the present styles.
    // The result is a copy and survives the clearing.
    const TWTGLabelStyle defaultStyle = TWTGUtils::getDefaultStyle(fLabelStyles, 0, document());
    fLabelStrings.clear();
    TWTGUtils::getDefaultLabelStrings(&fLabelStrings);
    fLabelStyles.clear();
    // Only the default line's style is kept. The rebuild below then appends a fresh style for each
    // other key as it writes the summaries. All this touches the dialog's own copies; the
    // preferences follow on OK.
    fLabelStyles.Append(defaultStyle);
    updatePanel(1);
}

int32 TWTGStyleDialogObserver::selectedRow() const {
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    InterfacePtr<IListBoxController> list(twtg::FindDialogWidget(panel.get(), kTWTGStyleLineListWidgetID),
                                          UseDefaultIID());
    // A missing list box looks the same as no selection, so callers need just one test for a
    // negative row.
    return list ? list->GetSelected() : -1;
}

void TWTGStyleDialogObserver::selectRow(int32 row) {
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    InterfacePtr<IListBoxController> list(twtg::FindDialogWidget(panel.get(), kTWTGStyleLineListWidgetID),
                                          UseDefaultIID());
    // Notifies on purpose: Update answers the list's message by refreshing the widgets for the
    // newly selected row.
    if (list) list->Select(row, kTrue, kTrue);
}

// May be null when no document is in use; the style lists then come from the session's workspace.
IDocument* TWTGStyleDialogObserver::document() const { return twtg::DialogContextDocument(); }
