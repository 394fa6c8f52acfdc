#pragma once
// The user-interface sections of a resource file, read and checked when the
// plug-in loads (format: application/ResourceFile.h), and the registry of
// all layouts the running host knows.
#include <memory>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>
#include "ui/CControlView.h"
#include "base/PMPoint.h"
#include "ui/widgets/FieldText.h"

namespace host {
namespace ui {

struct WidgetLayout {
    WidgetKind fKind = WidgetKind::kPlain;
    ClassID fClass = kInvalidClass;  // kInvalidClass: the kind's host class
    WidgetID fID = 0;
    std::string fIDText;  // the ID as the file writes it ("0x5E2A0 + 30")
    std::string fName;    // the widget's name in the file, by which a user may name it
    bool fEnabled = true;
    bool fVisible = true;
    bool fHasText = false;
    std::string fText;        // a string-table key or a literal; shown translated
    bool fTranslate = true;   // false: the text is a literal
    int16 fState = 0;         // check box
    bool fHasValue = false;   // number fields
    double fValue = 0;
    FieldFormat fFormat;
    std::vector<std::string> fItems;  // drop-down entries (keys, shown translated)
    int32 fSelected = -1;             // drop-down choice
    bool fHasTip = false;
    std::string fTip;  // a key, shown translated
    int32 fIcon = 0;
    std::shared_ptr<WidgetLayout> fRow;  // list box: the template of one row
    std::vector<WidgetLayout> fChildren;
};

struct PanelLayout {
    PluginID fOwner = kInvalidPlugin;
    WidgetID fWidget = 0;
    ClassID fClass = kInvalidClass;  // kInvalidClass: kPalettePanelBoss
    std::string fName;
    PMPoint fSize;
    std::vector<PMIID> fObservers;  // observer interfaces AutoAttached on show, in order
    std::vector<WidgetLayout> fChildren;
};

struct DialogLayout {
    PluginID fOwner = kInvalidPlugin;
    int32 fResource = 0;
    ClassID fClass = kInvalidClass;  // kInvalidClass: kHostDialogPanelBoss
    std::string fTitle;              // a key, shown translated
    std::vector<PMIID> fObservers;   // default: the observer interface 0x11A
    std::vector<WidgetLayout> fChildren;
};

struct ActionLayout {
    PluginID fOwner = kInvalidPlugin;
    ActionID fID = 0;
    std::string fIDText;                 // the ID as the file writes it
    ClassID fComponent = kInvalidClass;  // the class carrying the action component
    std::string fName;                   // a key, shown translated
    std::string fMenu;                   // menu path, "Main:Tagwise"
    bool fCheckable = false;
    bool fEnabled = true;  // the state the host starts from
};

struct UIResources {
    std::vector<PanelLayout> fPanels;
    std::vector<DialogLayout> fDialogs;
    std::vector<ActionLayout> fActions;
};

// Reads the sections "panels", "dialogs" and "actions" of a resource file.
// False with the JSON pointer of the fault and what is wrong.
bool ParseUIResources(const nlohmann::json& doc, PluginID owner, UIResources* out, std::string* pointer,
                      std::string* what);

// Layouts that are not in a loaded plug-in's file (the host's own, a test's),
// in the same format. Kept until shutdown. False with a message.
[[nodiscard]] bool AddLayouts(PluginID owner, const std::string& jsonText, std::string* message);

// Lookups over the loaded plug-ins' files and the added layouts; nil when none.
const PanelLayout* FindPanelLayout(WidgetID panel);
const DialogLayout* FindDialogLayout(PluginID owner, int32 resource);
const ActionLayout* FindActionLayout(ActionID action);
std::vector<const ActionLayout*> AllActionLayouts();
std::vector<const PanelLayout*> AllPanelLayouts();
std::vector<const DialogLayout*> AllDialogLayouts();

}  // namespace ui
}  // namespace host
