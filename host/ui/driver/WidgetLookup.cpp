/*
 * Walks the widgets in the topmost dialog, or in the shown panels when no dialog is open, and
 * turns names into IDs and widgets into readable text. Roots picks the starting views, Collect
 * descends from them, and All returns the result as a fresh list on every call, so nothing is kept
 * between calls and the view pointers in it are good only while the UI stays as it is. The three
 * Resolve functions gather candidate names and share ResolveNamed for matching and error messages.
 * The query functions look one ID up in the list and return an empty string when there is nothing
 * to report.
 */
#include "ui/driver/WidgetLookup.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "application/ResourceFile.h"
#include "base/MessageText.h"
#include "object/InterfacePtr.h"
#include "ui/CControlView.h"
#include "ui/IControlView.h"
#include "ui/IDialog.h"
#include "ui/IDropDownListController.h"
#include "ui/IListBoxController.h"
#include "ui/IPanelControlData.h"
#include "ui/IStringListControlData.h"
#include "ui/ITextControlData.h"
#include "ui/ITriStateControlData.h"
#include "ui/IActionStateList.h"
#include "ui/IWindow.h"
#include "ui/driver/UIDriver.h"
#include "ui/Layout.h"
#include "ui/dialogs/DialogHost.h"

namespace host {
namespace ui {
// Defined with the panels. It is declared outside the unnamed namespace so that it has external
// linkage and binds to that definition.
std::vector<IControlView*> ShownPanelViews();

namespace {
// Takes its string by value because Translate changes it in place; the caller's text stays
// untranslated.
std::string Shown(PMString s) {
    if (s.IsTranslatable()) s.Translate();
    return s.GetUTF8String();
}

std::string Translated(const std::string& text, bool translate) {
    PMString s(text);
    s.SetTranslatable(translate ? kTrue : kFalse);
    return Shown(s);
}

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

// Null both for a null view and for a view that is not a CControlView, so callers test the result
// before reading the layout.
const WidgetLayout* LayoutOf(IControlView* v) {
    auto* base = dynamic_cast<CControlView*>(v);
    return base ? base->GetLayout() : nullptr;
}

// A view that is not a CControlView counts as kPlain, which LabelText treats like static text.
WidgetKind KindOf(IControlView* v) {
    auto* base = dynamic_cast<CControlView*>(v);
    return base ? base->GetKind() : WidgetKind::kPlain;
}

// These words become WidgetEntry::fKind. Kinds without a case of their own, such as kPlain and
// kPanel, come out as "widget".
const char* KindName(WidgetKind k) {
    switch (k) {
        case WidgetKind::kGroup: return "group";
        case WidgetKind::kCheckBox: return "checkbox";
        case WidgetKind::kButton: return "button";
        case WidgetKind::kIconButton: return "iconbutton";
        case WidgetKind::kTextField: return "textfield";
        case WidgetKind::kNumberField: return "numberfield";
        case WidgetKind::kMeasureField: return "measurefield";
        case WidgetKind::kDropDown: return "dropdown";
        case WidgetKind::kListBox: return "listbox";
        case WidgetKind::kStaticText: return "statictext";
        default: return "widget";
    }
}

// The longest result is "0x" with eight digits and the closing zero, 11 characters, so 16 are
// enough. An ID written as 0x9A700 + 81 in the resource file appears here as "0x9A751".
std::string Hex(uint32 v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%X", v);
    return buf;
}

// Where the user works: the topmost dialog's panel, or the shown panels.
std::vector<IControlView*> Roots() {
    // While a dialog is open, widgets in the panels are not found at all, even by ID.
    if (IDialog* d = TopDialog()) return {d->GetDialogPanel()};
    return ShownPanelViews();
}

// The widgets under a view, depth first, with the views around each; list
// rows are the list's own and not named.
struct Found {
    // Borrowed, like the views in fPath: no reference is held.
    IControlView* fView;
    std::vector<IControlView*> fPath;  // from the root down, the widget last
};
// `path` is shared by the whole recursion: each call pushes its view and pops it before returning,
// so Found must take a copy of it.
void Collect(IControlView* view, std::vector<IControlView*>* path, std::vector<Found>* out) {
    path->push_back(view);
    // The root itself is not reported, so every Found has a path of at least two views.
    // WidgetsWhereUserWorks and WhyUnreachable count on that.
    if (path->size() > 1) out->push_back({view, *path});
    if (KindOf(view) != WidgetKind::kListBox) {
        InterfacePtr<IPanelControlData> panel(view, UseDefaultIID());
        for (int32 i = 0; panel && i < panel->Length(); ++i) Collect(panel->GetWidget(i), path, out);
    }
    path->pop_back();
}

std::vector<Found> All() {
    std::vector<Found> out;
    for (IControlView* root : Roots()) {
        std::vector<IControlView*> path;
        // A root can be null, as when a dialog has no panel; it adds nothing.
        if (root) Collect(root, &path, &out);
    }
    return out;
}

// The result points into `all`, so callers keep the list in a local variable for as long as they
// use it; passing All() directly would leave a dangling pointer. If several widgets share an ID,
// the first in depth-first order wins.
const Found* Find(const std::vector<Found>& all, WidgetID id) {
    for (const Found& f : all)
        if (f.fView->GetWidgetID() == id) return &f;
    return nullptr;
}

// The label a user sees on the widget: the layout's text, or the text it shows now.
std::string LabelText(IControlView* v) {
    const WidgetLayout* layout = LayoutOf(v);
    WidgetKind k = KindOf(v);
    // Static text can change at run time, so its live text goes before the layout's, and an empty
    // live text gives an empty label.
    if (k == WidgetKind::kStaticText || k == WidgetKind::kPlain) {
        if (InterfacePtr<ITextControlData> text(v, UseDefaultIID()); text) return Shown(text->GetString());
    }
    // Text in the three field kinds is their content, reported by StateOf, and not a label. Such a
    // field is named by its tip or its resource name.
    if (layout && layout->fHasText && k != WidgetKind::kTextField && k != WidgetKind::kNumberField &&
        k != WidgetKind::kMeasureField)
        return Translated(layout->fText, layout->fTranslate);
    return std::string();
}

std::string TipText(IControlView* v) {
    const WidgetLayout* layout = LayoutOf(v);
    return layout && layout->fHasTip ? Translated(layout->fTip, true) : std::string();
}

IControlView* RowContainer(IControlView* listBox) {
    InterfacePtr<IPanelControlData> panel(listBox, UseDefaultIID());
    return panel ? panel->FindWidget(kListBoxRowContainerWidgetID, 1) : nullptr;
}

// Counts 0 when the list box has no row container, so ChoiceRefusal then refuses every row.
int32 Rows(IControlView* listBox) {
    InterfacePtr<IPanelControlData> rows(RowContainer(listBox), UseDefaultIID());
    return rows ? rows->Length() : 0;
}

std::string StateOf(IControlView* v) {
    switch (KindOf(v)) {
        case WidgetKind::kCheckBox: {
            InterfacePtr<ITriStateControlData> tri(v, UseDefaultIID());
            if (!tri) return std::string();
            // Whatever is neither selected nor kUnselected is reported as mixed.
            return tri->IsSelected() ? "selected" : tri->GetState() == ITriStateControlData::kUnselected ? "unselected" : "mixed";
        }
        case WidgetKind::kDropDown: {
            InterfacePtr<IStringListControlData> list(v, UseDefaultIID());
            InterfacePtr<IDropDownListController> choice(v, UseDefaultIID());
            int32 at = choice ? choice->GetSelected() : -1;
            // The index is checked against the list before GetString, as the controller and the
            // string list are separate interfaces.
            if (!list || at < 0 || at >= list->Length()) return "no entry";
            return "entry " + std::to_string(at) + " " + Quoted(Shown(list->GetString(at)));
        }
        case WidgetKind::kListBox: {
            InterfacePtr<IListBoxController> list(v, UseDefaultIID());
            int32 at = list ? list->GetSelected() : -1;
            int32 n = Rows(v);
            // The row counts from 0 but the total is a plain count: the last of three rows reads
            // "row 2 of 3".
            return (at < 0 ? std::string("no row") : "row " + std::to_string(at)) + " of " + std::to_string(n);
        }
        case WidgetKind::kTextField:
        case WidgetKind::kNumberField:
        case WidgetKind::kMeasureField:
        case WidgetKind::kStaticText: {
            InterfacePtr<ITextControlData> text(v, UseDefaultIID());
            return text ? Quoted(Shown(text->GetString())) : std::string();
        }
        default: return std::string();
    }
}

// Lower case, blanks collapsed, a closing "...", "…" or ":" dropped.
std::string Loose(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == ' ' || c == '\t') {
            // Leading blanks vanish because `out` is still empty, and a run of blanks or tabs
            // becomes one space.
            if (!out.empty() && out.back() != ' ') out += ' ';
        } else {
            // The cast matters: tolower is undefined for negative values, which the bytes of UTF-8
            // text have where char is signed. Case is folded byte by byte, so in the C locale
            // accented letters keep theirs.
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    // Repeats until no ending matches, since dropping one can uncover another: "Save: ..." becomes
    // "save: ", then "save:", then "save".
    for (bool again = true; again;) {
        again = false;
        for (const std::string end : {"...", "\xE2\x80\xA6", ":", " "}) {
            if (out.size() >= end.size() && out.compare(out.size() - end.size(), end.size(), end) == 0) {
                out.erase(out.size() - end.size());
                again = true;
            }
        }
    }
    return out;
}

// Names longer than this are never near one a user meant (a widget's,
// menu's or panel's name is a few words): no near match is looked for.
constexpr size_t kMaxNearName = 200;

// The edit distance of the two, when it is at most `within` (else more
// than `within`): the lengths are compared first, and only names shorter
// than kMaxNearName are compared, so the work stays small whatever the user wrote.
size_t Distance(const std::string& a, const std::string& b, size_t within) {
    // The difference in length is the least number of edits possible, so a pair too far apart in
    // length needs no table.
    size_t apart = a.size() > b.size() ? a.size() - b.size() : b.size() - a.size();
    if (apart > within || a.size() > kMaxNearName || b.size() > kMaxNearName) return within + 1;
    // One row of the usual edit distance table is enough. `diag` keeps the value up and to the
    // left, which row[j - 1] no longer holds once it is overwritten. "shwo" against "show" gives
    // 2, as a swap costs two edits.
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t diag = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            size_t up = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diag + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diag = up;
        }
    }
    return row[b.size()];
}

// The order is label, tip, resource name. WidgetLabel shows the first one, so reordering them
// changes what messages call a widget.
std::vector<std::string> NamesOf(IControlView* v) {
    std::vector<std::string> names;
    for (const std::string& n : {LabelText(v), TipText(v), LayoutOf(v) ? LayoutOf(v)->fName : std::string()})
        if (!n.empty()) names.push_back(n);
    return names;
}

std::string List(const std::vector<std::string>& names) {
    std::string out;
    for (size_t i = 0; i < names.size(); ++i) out += (i ? ", " : "") + Quoted(names[i]);
    return out;
}
// One of the named things the text names: exactly, else loosely; else the near ones.
struct Named {
    // Several entries may carry the same ID, one for each name of the thing.
    uint32 fID;
    std::string fName;
    std::string fIDText;  // for messages
};

// `where` follows the thing in messages (" in the panel "Tagwise"").
bool ResolveNamed(const std::string& written, const std::vector<Named>& named, const std::string& what,
                  const std::string& where, uint32* id, std::string* error) {
    uint32 parsed = 0;
    // An ID goes before any name and is accepted without a look at `named`, so the result may be
    // an ID that is not present. For a widget, WhyUnreachable can tell.
    if (ParseResourceID(nlohmann::json(written), &parsed)) {
        *id = parsed;
        return true;
    }
    const std::string want = Loose(written);
    // Exact matches are tried over all names before loose ones, so "Tag" picks the widget "Tag"
    // even when another is called "tag:". Several exact matches end the search with an error.
    for (bool loose : {false, true}) {
        std::vector<const Named*> hits;
        // Hits are counted by ID: a button whose label and tip are both "Close" is one hit and not
        // ambiguous.
        for (const Named& n : named)
            if ((loose ? Loose(n.fName) == want : n.fName == written) &&
                std::none_of(hits.begin(), hits.end(), [&n](const Named* h) { return h->fID == n.fID; }))
                hits.push_back(&n);
        if (hits.size() == 1) {
            *id = hits[0]->fID;
            return true;
        }
        if (hits.size() > 1) {
            std::vector<std::string> ids;
            for (const Named* h : hits) ids.push_back(h->fIDText);
            *error = QuotedForMessage(written) + " names " + std::to_string(hits.size()) + " " + what + "s" + where +
                     " (" + List(ids) + "); write one of their IDs";
            return false;
        }
    }
    std::vector<std::string> near;
    // Two edits are allowed for short names and a quarter of the length for longer ones: 2 for 5
    // bytes, 5 for 20 bytes.
    const size_t within = std::max<size_t>(2, want.size() / 4);
    for (const Named& n : named) {
        if (want.size() > kMaxNearName) break;
        std::string l = Loose(n.fName);
        // A name also counts as near when one text contains the other. The test for an empty
        // `want` is needed because every string contains the empty one, which would make all names
        // near.
        bool close = Distance(l, want, within) <= within ||
                     (!want.empty() && (l.find(want) != std::string::npos || want.find(l) != std::string::npos));
        if (close && std::find(near.begin(), near.end(), n.fName) == near.end()) near.push_back(n.fName);
    }
    // The first six in listing order are kept, not the six closest.
    if (near.size() > 6) near.resize(6);
    *error = "no " + what + " " + QuotedForMessage(written) + where +
             (near.empty() ? std::string() : "; near: " + List(near));
    return false;
}
}  // namespace

namespace {
// " in the panel "Tagwise"", or ": no panel or dialog is open".
std::string In() {
    // The text compared here is the one WhereUserWorks returns when nothing is open; the two must
    // change together. WhyUnreachable in turn relies on the leading ": " of this result.
    std::string where = WhereUserWorks();
    return where == "no panel or dialog" ? ": no panel or dialog is open" : " in " + where;
}
}  // namespace

std::string WhereUserWorks() {
    if (IDialog* d = TopDialog()) {
        InterfacePtr<IWindow> window(d, UseDefaultIID());
        std::string title = window ? Shown(window->GetTitle()) : std::string();
        return title.empty() ? "an untitled dialog" : "the dialog " + Quoted(title);
    }
    std::vector<std::string> names;
    for (IControlView* p : ShownPanelViews()) {
        // A panel without a layout is listed by its ID in hex, so the message still tells that
        // something is shown.
        const PanelLayout* layout = p ? FindPanelLayout(p->GetWidgetID()) : nullptr;
        names.push_back(layout ? Translated(layout->fName, true) : Hex(p ? p->GetWidgetID() : 0));
    }
    if (names.empty()) return "no panel or dialog";
    return (names.size() == 1 ? "the panel " : "the panels ") + List(names);
}

std::vector<WidgetEntry> WidgetsWhereUserWorks() {
    std::vector<WidgetEntry> out;
    for (const Found& f : All()) {
        WidgetEntry e;
        IControlView* v = f.fView;
        const WidgetLayout* layout = LayoutOf(v);
        e.fID = v->GetWidgetID();
        e.fIDText = layout && !layout->fIDText.empty() ? layout->fIDText : Hex(e.fID);
        e.fKind = KindName(KindOf(v));
        e.fText = LabelText(v);
        e.fTip = TipText(v);
        e.fName = layout ? layout->fName : std::string();
        e.fState = StateOf(v);
        // A hidden view anywhere on the path also clears fEnabled, so an entry with fHidden set is
        // never enabled.
        for (IControlView* p : f.fPath)
            if (!p->IsEnabled() || !p->IsVisible()) e.fEnabled = false;
        for (IControlView* p : f.fPath)
            if (!p->IsVisible()) e.fHidden = true;
        // A direct child of the root has a path of two views, root and child, which gives depth 0.
        e.fDepth = static_cast<int32>(f.fPath.size()) - 2;
        out.push_back(e);
    }
    return out;
}

bool ResolveWidget(const std::string& written, WidgetID* id, std::string* error) {
    std::vector<Named> named;
    for (const Found& f : All()) {
        const WidgetLayout* layout = LayoutOf(f.fView);
        WidgetID wid = f.fView->GetWidgetID();
        std::string idText = layout && !layout->fIDText.empty() ? layout->fIDText : Hex(wid);
        // One entry per name, so a widget with a label, a tip and a resource name can be found by
        // any of the three. A widget with none of them is found only by its ID.
        for (const std::string& n : NamesOf(f.fView)) named.push_back({wid, n, idText});
    }
    if (ResolveNamed(written, named, "widget", In(), id, error)) return true;
    // The hint is added only when the message has no near names and reports no ambiguity. Both are
    // recognised by the wording ResolveNamed uses, so a change there must be repeated here.
    if (error->find("; near: ") == std::string::npos && error->find(" names ") == std::string::npos &&
        !named.empty())
        *error += " (twhost widgets lists them)";
    return false;
}

std::string WidgetLabel(WidgetID id) {
    std::vector<Found> all = All();
    const Found* f = Find(all, id);
    if (!f) return Hex(id);
    std::vector<std::string> names = NamesOf(f->fView);
    if (!names.empty()) return Quoted(names[0]);
    const WidgetLayout* layout = LayoutOf(f->fView);
    return layout && !layout->fIDText.empty() ? layout->fIDText : Hex(id);
}

std::string WidgetState(WidgetID id) {
    std::vector<Found> all = All();
    const Found* f = Find(all, id);
    return f ? StateOf(f->fView) : std::string();
}

std::string WhyUnreachable(WidgetID id) {
    std::vector<Found> all = All();
    const Found* f = Find(all, id);
    // With nothing open, In() starts with ": ", which substr(2) cuts off; otherwise the answer
    // reads like "it is not in the panel "Tagwise"".
    if (!f) return In()[0] == ':' ? In().substr(2) : "it is not" + In();
    // Goes from the widget outwards, so the nearest cause is named, and hidden goes before
    // disabled on the same view. For panel, group and check box the index runs 2, 1, 0 and gives
    // "it is", "the group around it is", "its panel is". The decrement inside the condition lets
    // the unsigned index reach 0 and stop.
    for (size_t i = f->fPath.size(); i-- > 0;) {
        IControlView* v = f->fPath[i];
        std::string what = i + 1 == f->fPath.size() ? std::string("it is") : i == 0 ? "its panel is" : "the group around it is";
        if (!v->IsVisible()) return what + " hidden";
        if (!v->IsEnabled()) return what + " disabled";
    }
    return std::string();
}

std::string ChoiceRefusal(WidgetID id, bool row, int32 n) {
    std::vector<Found> all = All();
    const Found* f = Find(all, id);
    WidgetKind want = row ? WidgetKind::kListBox : WidgetKind::kDropDown;
    // An ID that is not found gets the same answer as a widget of the wrong kind.
    if (!f || KindOf(f->fView) != want) return WidgetLabel(id) + (row ? " is not a list" : " is not a drop-down");
    int32 count = 0;
    if (row) {
        count = Rows(f->fView);
    } else if (InterfacePtr<IStringListControlData> list(f->fView, UseDefaultIID()); list) {
        count = list->Length();
    }
    // With three rows 0 to 2 pass, and 3 gives "row 3 is outside the list (3 rows, from 0)". An
    // empty list refuses every number.
    if (n >= 0 && n < count) return std::string();
    return WidgetLabel(id) + ": " + (row ? "row " : "entry ") + std::to_string(n) + " is outside the list (" +
           std::to_string(count) + (row ? " rows" : " entries") + ", from 0)";
}

// Reads the typed text twice, without and with the field's range, and takes a difference between
// the two values as clamping. With a maximum of 100, "150" reads as 150 and then as 100, so the
// clamp is reported.
std::string FieldRefusal(WidgetID id, const std::string& typed) {
    std::vector<Found> all = All();
    const Found* f = Find(all, id);
    const WidgetLayout* layout = f ? LayoutOf(f->fView) : nullptr;
    WidgetKind k = f ? KindOf(f->fView) : WidgetKind::kPlain;
    // An empty answer also covers an unknown ID and widgets that are not number or measurement
    // fields, so it does not prove that a field took the text.
    if (!layout || (k != WidgetKind::kNumberField && k != WidgetKind::kMeasureField)) return std::string();
    std::u16string text = PMString(typed).GetUTF16();
    bool blank = false, valid = true;
    // Only the limits are switched off; the unit stays, so both readings are in the same unit and
    // can be compared.
    FieldFormat open = layout->fFormat;
    open.fHasMin = open.fHasMax = false;
    double asTyped = ReadFieldNumber(text, open, &blank, &valid);
    if (blank) return std::string();
    std::string range;
    if (layout->fFormat.fHasMin || layout->fFormat.fHasMax) {
        FieldFormat shown = layout->fFormat;
        range = " (the field takes " +
                (layout->fFormat.fHasMin ? FormatFieldNumber(layout->fFormat.fMin, shown).GetUTF8String() : "any") +
                " to " + (layout->fFormat.fHasMax ? FormatFieldNumber(layout->fFormat.fMax, shown).GetUTF8String() : "any") +
                ")";
    }
    if (!valid) return "the field takes no " + QuotedForMessage(typed) + ": it reads as 0" + range;
    bool b = false, v = true;
    double clamped = ReadFieldNumber(text, layout->fFormat, &b, &v);
    // Differences of up to 1e-9 do not count as clamping.
    if (std::fabs(clamped - asTyped) > 1e-9)
        return "the field clamps " + QuotedForMessage(typed) + " to " + FormatFieldNumber(clamped, layout->fFormat).GetUTF8String() +
               range;
    return std::string();
}

bool ResolveAction(const std::string& written, ActionID* id, std::string* error) {
    std::vector<Named> named;
    // Only actions that Menus() lists can be found by name.
    for (const MenuItem& m : Menus()) {
        const ActionLayout* layout = FindActionLayout(m.fID);
        named.push_back({m.fID, m.fName, layout && !layout->fIDText.empty() ? layout->fIDText : Hex(m.fID)});
    }
    return ResolveNamed(written, named, "menu action", "", id, error);
}

bool ResolvePanel(const std::string& written, WidgetID* id, std::string* error) {
    std::vector<Named> named;
    // Goes through all panel layouts, not just the shown panels, so a panel can be named before it
    // is first opened.
    for (const PanelLayout* p : AllPanelLayouts()) named.push_back({p->fWidget, Translated(p->fName, true), Hex(p->fWidget)});
    return ResolveNamed(written, named, "panel", "", id, error);
}

std::string ActionStateText(ActionID id) {
    int16 state = ActionState(id);
    // Must come before the bit tests: in a negative value such as -1 every bit is set, and it
    // would read as "enabled, checked".
    if (state < 0) return "not there";
    return std::string((state & kEnabledAction) ? "enabled" : "disabled") + ((state & kSelectedAction) ? ", checked" : "");
}

}  // namespace ui
}  // namespace host
