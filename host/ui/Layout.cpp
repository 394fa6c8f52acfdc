/*
 * Turns JSON descriptions of panels, dialogs and actions into layout structures and finds them
 * again by ID. ParseUIResources walks the three sections, with ReadWidget and ReadChildren calling
 * each other down the widget tree, and the first error is thrown as a Fault and becomes a false
 * result with its place and reason. AddLayouts keeps parsed sets in a list of its own, and the
 * lookups search that list before the resources of the plug-ins. The pointers they return lead
 * into the stored sets, so they last only as long as those do.
 */
#include "ui/Layout.h"

#include <map>
#include <set>

#include "application/HostSetup.h"
#include "application/ResourceFile.h"
#include "base/Failure.h"

namespace host {
namespace ui {
namespace {
// Thrown by the readers below and caught in ParseUIResources. The pointer is the path to the
// faulty entry, such as /panels/0/children/2/id.
struct Fault {
    std::string fPointer;
    std::string fWhat;
};

// The row kind is left out on purpose of this table of names: a row arises only from a list box's
// "row" entry, so a widget that names it as its kind is refused.
const std::map<std::string, WidgetKind>& Kinds() {
    static const std::map<std::string, WidgetKind> kinds = {
        {"widget", WidgetKind::kPlain},          {"group", WidgetKind::kGroup},
        {"checkbox", WidgetKind::kCheckBox},     {"button", WidgetKind::kButton},
        {"iconbutton", WidgetKind::kIconButton}, {"textfield", WidgetKind::kTextField},
        {"numberfield", WidgetKind::kNumberField}, {"measurefield", WidgetKind::kMeasureField},
        {"dropdown", WidgetKind::kDropDown},     {"listbox", WidgetKind::kListBox},
        {"statictext", WidgetKind::kStaticText}};
    return kinds;
}

// The error quotes the value as JSON, so a text appears in its quotes and can be told from a
// number.
uint32 NeedID(const nlohmann::json& v, const std::string& where) {
    uint32 id = 0;
    if (!ParseResourceID(v, &id)) throw Fault{where, "not an ID: " + v.dump()};
    return id;
}

// Makes a misspelt key an error instead of a setting silently ignored: "enabeld" in the first
// panel's first widget is reported at /panels/0/children/0/enabeld.
void OnlyKeys(const nlohmann::json& o, const std::set<std::string>& keys, const std::string& where) {
    for (auto it = o.begin(); it != o.end(); ++it)
        if (!keys.count(it.key())) throw Fault{where + "/" + it.key(), "unknown entry"};
}

// The key must be present: operator[] on a const JSON object may not be used with a missing key.
// Callers therefore test contains first. The same holds for NeedBool and NeedNumber.
std::string NeedText(const nlohmann::json& o, const char* key, const std::string& where) {
    if (!o[key].is_string()) throw Fault{where + "/" + key, "expected a text"};
    return o[key].get<std::string>();
}

// Only the JSON values true and false pass; 0 and 1 are numbers and are refused.
bool NeedBool(const nlohmann::json& o, const char* key, const std::string& where) {
    if (!o[key].is_boolean()) throw Fault{where + "/" + key, "expected true or false"};
    return o[key].get<bool>();
}

// Accepts whole and fractional numbers alike; callers that need a whole number check that
// themselves.
double NeedNumber(const nlohmann::json& o, const char* key, const std::string& where) {
    if (!o[key].is_number()) throw Fault{where + "/" + key, "expected a number"};
    return o[key].get<double>();
}

bool IsField(WidgetKind k) {
    return k == WidgetKind::kTextField || k == WidgetKind::kNumberField || k == WidgetKind::kMeasureField;
}

// Declared ahead because it and ReadWidget call each other for nested widgets.
std::vector<WidgetLayout> ReadChildren(const nlohmann::json& list, const std::string& where);

// Reads one widget and, through ReadChildren, the widgets below it. Entries that are absent keep
// the defaults of WidgetLayout, while an entry that does not suit the widget's kind is an error.
// The kind is therefore settled first, as the later checks depend on it.
WidgetLayout ReadWidget(const nlohmann::json& o, const std::string& where) {
    if (!o.is_object()) throw Fault{where, "expected a widget object"};
    OnlyKeys(o, {"kind", "id", "name", "class", "enabled", "visible", "text", "literal", "state", "value", "min", "max",
                 "unit", "items", "selected", "tip", "icon", "row", "children"},
             where);
    WidgetLayout w;
    // A missing kind becomes an empty name, which the table does not hold, so it is reported as an
    // unknown kind.
    std::string kind = o.contains("kind") ? NeedText(o, "kind", where) : std::string();
    auto k = Kinds().find(kind);
    if (k == Kinds().end()) throw Fault{where + "/kind", "unknown widget kind \"" + kind + "\""};
    w.fKind = k->second;
    if (!o.contains("id")) throw Fault{where + "/id", "missing widget ID"};
    w.fID = NeedID(o["id"], where + "/id");
    // Keeps the ID as it was written when it is a text; a numeric ID is kept in decimal digits.
    w.fIDText = o["id"].is_string() ? o["id"].get<std::string>() : std::to_string(w.fID);
    if (o.contains("name")) {
        w.fName = NeedText(o, "name", where);
        if (w.fName.empty()) throw Fault{where + "/name", "a widget's name cannot be empty"};
    }
    if (o.contains("class")) w.fClass = NeedID(o["class"], where + "/class");
    if (o.contains("enabled")) w.fEnabled = NeedBool(o, "enabled", where);
    if (o.contains("visible")) w.fVisible = NeedBool(o, "visible", where);
    if (o.contains("text")) {
        // The flag lets an empty text that was given be told from no text at all.
        w.fHasText = true;
        w.fText = NeedText(o, "text", where);
    }
    // The sense is reversed: "literal": true means that the text is not to be translated.
    if (o.contains("literal")) w.fTranslate = !NeedBool(o, "literal", where);
    if (o.contains("state")) {
        if (w.fKind != WidgetKind::kCheckBox) throw Fault{where + "/state", "only a check box has a state"};
        double s = NeedNumber(o, "state", where);
        // Compared as a double before the cast, so 1.5 is refused instead of being cut to 1.
        if (s != 0 && s != 1 && s != 2) throw Fault{where + "/state", "a state is 0, 1 or 2"};
        w.fState = static_cast<int16>(s);
    }
    // Set before "unit" is read, so that a unit in the file, even the empty one, replaces the
    // millimetres.
    if (w.fKind == WidgetKind::kMeasureField) w.fFormat.fUnit = FieldUnit::kMillimetres;
    if (o.contains("unit")) {
        std::string u = NeedText(o, "unit", where);
        if (u == "") w.fFormat.fUnit = FieldUnit::kNone;
        else if (u == "pt") w.fFormat.fUnit = FieldUnit::kPoints;
        else if (u == "mm") w.fFormat.fUnit = FieldUnit::kMillimetres;
        else throw Fault{where + "/unit", "a unit is \"\", \"pt\" or \"mm\""};
    }
    // The unit's own value was checked above, so a button with the unit "cm" is reported for the
    // bad unit first, and one with "mm" for not being a field.
    for (const char* key : {"value", "min", "max", "unit"})
        if (o.contains(key) && !IsField(w.fKind)) throw Fault{where + "/" + key, "only a field has a " + std::string(key)};
    if (o.contains("value")) {
        w.fHasValue = true;
        w.fValue = NeedNumber(o, "value", where);
    }
    if (o.contains("min")) {
        w.fFormat.fHasMin = true;
        w.fFormat.fMin = NeedNumber(o, "min", where);
    }
    if (o.contains("max")) {
        w.fFormat.fHasMax = true;
        w.fFormat.fMax = NeedNumber(o, "max", where);
    }
    // Checked only when both limits are given; equal limits are allowed. The value itself is not
    // compared with the range here.
    if (w.fFormat.fHasMin && w.fFormat.fHasMax && w.fFormat.fMin > w.fFormat.fMax)
        throw Fault{where + "/min", "the range's minimum exceeds its maximum"};
    if (o.contains("items") || o.contains("selected")) {
        if (w.fKind != WidgetKind::kDropDown) throw Fault{where, "only a drop-down has items"};
    }
    // Must be read before "selected", whose upper limit is the number of items.
    if (o.contains("items")) {
        if (!o["items"].is_array()) throw Fault{where + "/items", "expected a list of texts"};
        for (size_t i = 0; i < o["items"].size(); ++i) {
            if (!o["items"][i].is_string()) throw Fault{where + "/items/" + std::to_string(i), "expected a text"};
            w.fItems.push_back(o["items"][i].get<std::string>());
        }
    }
    if (o.contains("selected")) {
        double s = NeedNumber(o, "selected", where);
        // With three items, -1, 0, 1 and 2 pass, 3 is too large, and 1.5 fails because its cast
        // gives 1. Without items only -1 passes. The range tests come first, so the cast sees only
        // numbers that fit.
        if (s < -1 || s >= static_cast<double>(w.fItems.size()) || s != static_cast<int32>(s))
            throw Fault{where + "/selected", "not an entry of the items"};
        w.fSelected = static_cast<int32>(s);
    }
    if (o.contains("tip")) {
        w.fHasTip = true;
        w.fTip = NeedText(o, "tip", where);
    }
    if (o.contains("icon")) w.fIcon = static_cast<int32>(NeedNumber(o, "icon", where));
    if (o.contains("row")) {
        if (w.fKind != WidgetKind::kListBox) throw Fault{where + "/row", "only a list box has a row template"};
        const auto& r = o["row"];
        if (!r.is_object()) throw Fault{where + "/row", "expected a row object with children"};
        OnlyKeys(r, {"children"}, where + "/row");
        // The row is a widget layout of its own, held by pointer because a structure cannot
        // contain itself by value. It serves only to carry the template's children.
        w.fRow = std::make_shared<WidgetLayout>();
        w.fRow->fKind = WidgetKind::kRow;
        // A row without children is accepted and gets an empty list.
        w.fRow->fChildren = ReadChildren(r.value("children", nlohmann::json::array()), where + "/row/children");
    }
    if (o.contains("children")) {
        if (w.fKind != WidgetKind::kGroup) throw Fault{where + "/children", "only a group has children"};
        w.fChildren = ReadChildren(o["children"], where + "/children");
    }
    return w;
}

// Keeps the order of the file. Each child's index is added to the path, so the third child of the
// first panel is read under /panels/0/children/2.
std::vector<WidgetLayout> ReadChildren(const nlohmann::json& list, const std::string& where) {
    if (!list.is_array()) throw Fault{where, "expected a list of widgets"};
    std::vector<WidgetLayout> out;
    for (size_t i = 0; i < list.size(); ++i) out.push_back(ReadWidget(list[i], where + "/" + std::to_string(i)));
    return out;
}

// A missing entry means no observers, while an entry that is present must be a list in which each
// element is a valid ID.
std::vector<PMIID> ReadObservers(const nlohmann::json& o, const std::string& where) {
    std::vector<PMIID> out;
    if (!o.contains("observers")) return out;
    if (!o["observers"].is_array()) throw Fault{where + "/observers", "expected a list of interface IDs"};
    for (size_t i = 0; i < o["observers"].size(); ++i)
        out.push_back(NeedID(o["observers"][i], where + "/observers/" + std::to_string(i)));
    return out;
}

// A missing section counts as an empty list, so the loops over it do not run. The empty list is
// static because the function returns a reference, which must outlive the call.
const nlohmann::json& Section(const nlohmann::json& doc, const char* name) {
    static const nlohmann::json empty = nlohmann::json::array();
    if (!doc.contains(name)) return empty;
    if (!doc[name].is_array()) throw Fault{std::string("/") + name, "expected a list"};
    return doc[name];
}

// Each set is held by pointer so that it stays at its address when the vector grows. The lookups
// hand out pointers into these sets, and a later AddLayouts must not move them.
std::vector<std::unique_ptr<UIResources>>& Added() {
    static std::vector<std::unique_ptr<UIResources>> added;
    return added;
}
// Ends the life of the added layouts, so pointers to them from the lookups must not be used after
// this hook has run.
ShutdownHook gForgetLayouts([] { Added().clear(); });

// Visits the added sets first, in the order they were added, then those of the plug-ins. As the
// Find functions keep their first match, an added layout takes precedence over a plug-in's layout
// with the same ID.
template <typename F>
void ForEachResources(F f) {
    for (const auto& a : Added()) f(*a);
    for (const PlugInResources* r : AllPlugInResources()) f(r->fUI);
}
}  // namespace

// Entries are appended to out one by one, each only once it has been read in full. On failure out
// therefore still holds the entries before the faulty one, and the caller must discard it if it
// wants all or nothing. Both message pointers may be null.
bool ParseUIResources(const nlohmann::json& doc, PluginID owner, UIResources* out, std::string* pointer,
                      std::string* what) {
    try {
        const auto& panels = Section(doc, "panels");
        for (size_t i = 0; i < panels.size(); ++i) {
            std::string w = "/panels/" + std::to_string(i);
            const auto& p = panels[i];
            if (!p.is_object()) throw Fault{w, "expected a panel object"};
            OnlyKeys(p, {"widget", "class", "name", "size", "observers", "children"}, w);
            PanelLayout l;
            l.fOwner = owner;
            if (!p.contains("widget")) throw Fault{w + "/widget", "missing panel widget ID"};
            l.fWidget = NeedID(p["widget"], w + "/widget");
            if (p.contains("class")) l.fClass = NeedID(p["class"], w + "/class");
            if (p.contains("name")) l.fName = NeedText(p, "name", w);
            if (p.contains("size")) {
                const auto& s = p["size"];
                // The length is tested before the elements, so s[0] and s[1] are looked at only
                // when both exist.
                if (!s.is_array() || s.size() != 2 || !s[0].is_number() || !s[1].is_number())
                    throw Fault{w + "/size", "expected [width, height]"};
                l.fSize = PMPoint(s[0].get<double>(), s[1].get<double>());
            }
            l.fObservers = ReadObservers(p, w);
            // A panel without children is read as one with an empty list.
            l.fChildren = ReadChildren(p.value("children", nlohmann::json::array()), w + "/children");
            out->fPanels.push_back(std::move(l));
        }
        const auto& dialogs = Section(doc, "dialogs");
        for (size_t i = 0; i < dialogs.size(); ++i) {
            std::string w = "/dialogs/" + std::to_string(i);
            const auto& d = dialogs[i];
            if (!d.is_object()) throw Fault{w, "expected a dialog object"};
            OnlyKeys(d, {"resource", "class", "title", "observers", "children"}, w);
            DialogLayout l;
            l.fOwner = owner;
            // A dialog is numbered by a plain whole number, so unlike the IDs elsewhere a text is
            // refused here.
            if (!d.contains("resource") || !d["resource"].is_number_integer())
                throw Fault{w + "/resource", "missing resource number"};
            l.fResource = d["resource"].get<int32>();
            if (d.contains("class")) l.fClass = NeedID(d["class"], w + "/class");
            if (d.contains("title")) l.fTitle = NeedText(d, "title", w);
            l.fObservers = ReadObservers(d, w);
            l.fChildren = ReadChildren(d.value("children", nlohmann::json::array()), w + "/children");
            out->fDialogs.push_back(std::move(l));
        }
        const auto& actions = Section(doc, "actions");
        for (size_t i = 0; i < actions.size(); ++i) {
            std::string w = "/actions/" + std::to_string(i);
            const auto& a = actions[i];
            if (!a.is_object()) throw Fault{w, "expected an action object"};
            OnlyKeys(a, {"id", "component", "name", "menu", "checkable", "enabled"}, w);
            ActionLayout l;
            l.fOwner = owner;
            if (!a.contains("id")) throw Fault{w + "/id", "missing action ID"};
            // An ID used twice is not refused; FindActionLayout then gives the first one.
            l.fID = NeedID(a["id"], w + "/id");
            l.fIDText = a["id"].is_string() ? a["id"].get<std::string>() : std::to_string(l.fID);
            // An action must name its component class, while for panels and dialogs the class is
            // optional.
            if (!a.contains("component")) throw Fault{w + "/component", "missing action component class"};
            l.fComponent = NeedID(a["component"], w + "/component");
            if (a.contains("name")) l.fName = NeedText(a, "name", w);
            if (a.contains("menu")) l.fMenu = NeedText(a, "menu", w);
            if (a.contains("checkable")) l.fCheckable = NeedBool(a, "checkable", w);
            if (a.contains("enabled")) l.fEnabled = NeedBool(a, "enabled", w);
            out->fActions.push_back(std::move(l));
        }
    } catch (const Fault& f) {
        if (pointer) *pointer = f.fPointer;
        if (what) *what = f.fWhat;
        return false;
    }
    return true;
}

bool AddLayouts(PluginID owner, const std::string& jsonText, std::string* message) {
    // The last argument turns off the parser's exceptions: malformed text gives a discarded value,
    // which the next line tests.
    nlohmann::json doc = nlohmann::json::parse(jsonText, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return host::FailWith(message, "layouts: not a JSON object");
    // Parsed into a fresh set that joins the list only on success, so a text with an error in its
    // second panel adds nothing, not even the first. The message then carries the path and the
    // reason.
    auto r = std::make_unique<UIResources>();
    std::string pointer, what;
    if (!ParseUIResources(doc, owner, r.get(), &pointer, &what)) return host::FailWith(message, "layouts: at " + pointer + ": " + what);
    Added().push_back(std::move(r));
    return true;
}

// Gives nullptr when no panel has the ID. The walk has no early exit, so the test of found is what
// keeps a later match from replacing the first.
const PanelLayout* FindPanelLayout(WidgetID panel) {
    const PanelLayout* found = nullptr;
    ForEachResources([&](const UIResources& r) {
        for (const auto& p : r.fPanels)
            if (!found && p.fWidget == panel) found = &p;
    });
    return found;
}

// Both the owner and the number must match, since two plug-ins may use the same resource number
// for different dialogs.
const DialogLayout* FindDialogLayout(PluginID owner, int32 resource) {
    const DialogLayout* found = nullptr;
    ForEachResources([&](const UIResources& r) {
        for (const auto& d : r.fDialogs)
            if (!found && d.fOwner == owner && d.fResource == resource) found = &d;
    });
    return found;
}

// Searches by ID alone, whichever plug-in owns the action.
const ActionLayout* FindActionLayout(ActionID action) {
    const ActionLayout* found = nullptr;
    ForEachResources([&](const UIResources& r) {
        for (const auto& a : r.fActions)
            if (!found && a.fID == action) found = &a;
    });
    return found;
}

// Lists the actions in search order, added sets first. Duplicates stay in, so an action that
// FindActionLayout passes over for an earlier one with its ID still appears here.
std::vector<const ActionLayout*> AllActionLayouts() {
    std::vector<const ActionLayout*> out;
    ForEachResources([&](const UIResources& r) {
        for (const auto& a : r.fActions) out.push_back(&a);
    });
    return out;
}

// The vector is the caller's own, but the panels it points to belong to the stored sets.
std::vector<const PanelLayout*> AllPanelLayouts() {
    std::vector<const PanelLayout*> out;
    ForEachResources([&](const UIResources& r) {
        for (const auto& p : r.fPanels) out.push_back(&p);
    });
    return out;
}

// Unlike FindDialogLayout, this takes in the dialogs of all owners; fOwner tells them apart.
std::vector<const DialogLayout*> AllDialogLayouts() {
    std::vector<const DialogLayout*> out;
    ForEachResources([&](const UIResources& r) {
        for (const auto& d : r.fDialogs) out.push_back(&d);
    });
    return out;
}

}  // namespace ui
}  // namespace host
