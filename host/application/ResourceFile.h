#pragma once
// The plug-in's resource file: a JSON text that declares the plug-in's
// classes and add-ins, its string table, and its user-interface layouts.
//   { "plugin": { "name", "id", "version" },
//     "classes": [ { "id", "name", "parent", "interfaces": [ [iid, impl], ... ] } ],
//     "addins":  [ { "class", "interfaces": [ [iid, impl], ... ] } ],
//     "strings": { key: text, ... },
//     "panels":  [ panel, ... ], "dialogs": [ dialog, ... ], "actions": [ action, ... ],
//     ... further sections read by the areas that use them }
// IDs are numbers, "0x..." texts, or "0x... + n" texts.
//
// User-interface layouts (read into ui::UIResources, ui/Layout.h):
//   panel:  { "widget": id, "class": id, "name": text, "size": [w, h],
//             "observers": [iid, ...], "children": [widget, ...] }
//           class: the panel's class (default the host's palette panel class
//           0x0B08); observers: the observer interfaces of the panel object
//           that get AutoAttach when it is shown and AutoDetach when hidden
//           (default [0x11A]).
//   dialog: { "resource": n, "class": id, "title": key, "observers": [iid, ...],
//             "children": [widget, ...] }   (the 'VIEW' resource n of the
//           file's plug-in; class: the dialog panel's class, derived from the
//           host's dialog panel class 0x0B09; observers default [0x11A])
//   widget: { "kind": k, "id": id, "name": text, "class": id, "enabled": bool, "visible": bool,
//             "text": key, "literal": bool, "tip": key, ... }
//     kinds: "widget", "group" ("children"), "checkbox" ("state" 0/1/2),
//     "button", "iconbutton" ("icon" n), "textfield", "numberfield" and
//     "measurefield" ("value", "min", "max", "unit" "" / "pt" / "mm"; a
//     measurement field is in "mm" and its values are points), "dropdown"
//     ("items": [key, ...], "selected": i), "listbox" ("row": { "children":
//     [widget, ...] }, the template of one row), "statictext".
//     name: the widget's name, by which a person may name it (the
//     plug-in's constant for its ID, say).
//     class: a class derived from the kind's host class, for a widget that
//     carries plug-in interfaces (a tip). Texts and items are shown
//     translated unless "literal" is true.
//   action: { "id": id, "component": class id, "name": key, "menu": "Main:Name",
//             "checkable": bool, "enabled": bool }
#include <string>
#include <utility>
#include <vector>
#include <nlohmann/json.hpp>
#include "base/HostTypes.h"
#include "ui/Layout.h"

namespace host {

struct ResourceClass {
    uint32 fID = 0;
    uint32 fParent = 0;
    std::string fName;
    std::vector<std::pair<uint32, uint32>> fInterfaces;
};

struct ResourceAddIn {
    uint32 fClass = 0;
    std::vector<std::pair<uint32, uint32>> fInterfaces;
};

struct PlugInResources {
    std::string fName;
    uint32 fPluginID = 0;
    std::string fVersion;
    std::vector<ResourceClass> fClasses;
    std::vector<ResourceAddIn> fAddIns;
    std::vector<std::pair<std::string, std::string>> fStrings;
    ui::UIResources fUI;  // panels, dialogs, actions
    nlohmann::json fDocument;  // the whole file, for the other sections
};

// Reads and checks the file. On error returns false and sets `message` to
// "<file>:<line>:<column>: <what>" or "<file>: at <json pointer>: <what>".
[[nodiscard]] bool ReadPlugInResources(const std::string& path, PlugInResources* out, std::string* message);
// The same for the text of such a file, named `file` in messages.
[[nodiscard]] bool ParsePlugInResources(const std::string& text, const std::string& file, PlugInResources* out,
                                        std::string* message);

// Parses an ID as written in the file; false when it is not one.
bool ParseResourceID(const nlohmann::json& v, uint32* out);

// The resources of every loaded plug-in, for the areas that read further sections.
std::vector<const PlugInResources*> AllPlugInResources();
void RememberPlugInResources(const PlugInResources& r);
void ForgetPlugInResources();

}  // namespace host
