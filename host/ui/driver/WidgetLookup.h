#pragma once
// The widgets where the user works, as a person names and reads them: by the
// text shown on a widget (its label, or its tip when it has no label), by its
// name in the resource file, or by its ID as the file writes it
// ("0x9A700 + 81"). Used by the host program to take names, list widgets and
// say what a step did.
#include <string>
#include <vector>
#include "base/HostTypes.h"

namespace host {
namespace ui {

struct WidgetEntry {
    WidgetID fID = 0;
    std::string fIDText;  // as the resource file writes it
    std::string fKind;    // "checkbox", "button", "numberfield", ...
    std::string fText;    // the label a user sees ("" when it has none)
    std::string fTip;     // its tip, shown translated
    std::string fName;    // its name in the resource file
    std::string fState;   // as WidgetState gives it
    bool fEnabled = true;  // it and every view around it enabled and visible
    bool fHidden = false;  // it or a view around it hidden
    int32 fDepth = 0;      // 0: a child of the panel or dialog
};

// "the dialog "Comment"", "the panel "Tagwise"", "the panels "A", "B"", or
// "no panel or dialog".
std::string WhereUserWorks();
// Every widget where the user works, depth first (list rows not included).
std::vector<WidgetEntry> WidgetsWhereUserWorks();

// The widget the text names where the user works: an ID (as the resource
// file writes it, or a number), else a widget's label, tip or name; an exact
// match first, then one that ignores case, blanks and a closing "..." or ":".
// False with a message that quotes the text and lists near matches.
[[nodiscard]] bool ResolveWidget(const std::string& written, WidgetID* id, std::string* error);

// How a person names the widget: its label in quotes, else its tip or name,
// else its ID as the file writes it.
std::string WidgetLabel(WidgetID id);
// What it holds now: "selected", "unselected", "mixed" (check box); the text
// in quotes (fields, static text); "entry 2 "Below, flush left"" or "no
// entry" (drop-down); "row 1 of 3" or "no row of 3" (list box); "" for a
// button. Entries and rows count from 0.
std::string WidgetState(WidgetID id);
// Why a user cannot reach the widget now ("" when they can): not there, or
// it or a view around it disabled or hidden.
std::string WhyUnreachable(WidgetID id);
// Why entry `n` of a drop-down (or row `n` of a list box, with `row`) cannot
// be chosen ("" when it can): the widget is not one, or `n` lies outside it.
std::string ChoiceRefusal(WidgetID id, bool row, int32 n);
// After text was typed into a field: why the field does not take it as
// typed ("" when it does): not a number it takes, or a number clamped to
// its range.
std::string FieldRefusal(WidgetID id, const std::string& typed);

// Menu actions by the name a menu shows ("Leave master pages unlabelled"),
// or their ID; palette panels by their name ("Tagwise"), or their widget ID.
// False with a message that quotes the text and lists near matches.
[[nodiscard]] bool ResolveAction(const std::string& written, ActionID* id, std::string* error);
[[nodiscard]] bool ResolvePanel(const std::string& written, WidgetID* id, std::string* error);
// "enabled", "disabled", with ", checked" for a selected action; "not there".
std::string ActionStateText(ActionID id);

}  // namespace ui
}  // namespace host
