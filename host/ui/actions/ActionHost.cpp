// Menu actions declared in the resource files, carried out by their components.
#include <map>

#include "application/HostSetup.h"
#include "object/Boss.h"
#include "object/InterfacePtr.h"
#include "object/ObjectModel.h"
#include "ui/IActionComponent.h"
#include "ui/IActionStateList.h"
#include "ui/IActiveContext.h"
#include "document/ActiveContext.h"
#include "ui/Layout.h"
#include "ui/driver/UIDriver.h"

namespace host {
namespace ui {
namespace {
// One component object per class, made on first use.
std::map<ClassID, Boss*>& Components() {
    static std::map<ClassID, Boss*> components;
    return components;
}

InterfacePtr<IActionComponent> ComponentOf(const ActionLayout& action) {
    // Inserts a null entry on first use and refers to it, so the assignment below fills the map
    // directly. If creation fails the entry is erased again: ReleaseActionComponents then meets no
    // null pointer, and the next call tries afresh.
    Boss*& boss = Components()[action.fComponent];
    if (!boss) {
        std::string error;
        boss = ObjectModel::Get().CreateBoss(action.fComponent, nullptr, kInvalidUID, &error);
        if (!boss) {
            Components().erase(action.fComponent);
            Diagnose("action " + std::to_string(action.fID) + ": " + error);
            return InterfacePtr<IActionComponent>();
        }
        // This reference belongs to the map until ReleaseActionComponents gives it back.
        boss->AddRef();
    }
    InterfacePtr<IActionComponent> c(boss, IID_IACTIONCOMPONENT);
    if (!c) Diagnose("action " + std::to_string(action.fID) + ": its class has no action component");
    return c;
}

// Hands the component a list with this one action, seeded with the state the layout starts from,
// and reads entry 0 back. A component that leaves the entry alone therefore reports the seed.
int16 StateOf(const ActionLayout& action, IActionComponent* component) {
    IActionStateList list;
    list.AddAction(action.fID, action.fEnabled ? kEnabledAction : kDisabled_Unselected);
    component->UpdateActionStates(GetActiveContext(), &list, PMPoint(), nullptr);
    return list.GetNthActionState(0);
}
}  // namespace

void ReleaseActionComponents() {
    for (auto& c : Components()) c.second->Release();
    Components().clear();
}

// Answers -1 for an ID that no layout declares, but the disabled state for a declared action whose
// component cannot be had.
int16 ActionState(ActionID id) {
    const ActionLayout* action = FindActionLayout(id);
    if (!action) return -1;
    InterfacePtr<IActionComponent> component = ComponentOf(*action);
    if (!component) return kDisabled_Unselected;
    return StateOf(*action, component);
}

bool ChooseAction(ActionID id) {
    const ActionLayout* action = FindActionLayout(id);
    if (!action) return false;
    InterfacePtr<IActionComponent> component = ComponentOf(*action);
    // The state is computed anew for each choice. Only the enabled bit is tested, so other bits
    // set beside it do not matter.
    if (!component || !(StateOf(*action, component) & kEnabledAction)) return false;
    component->DoAction(GetActiveContext(), id, PMPoint(), nullptr);
    // The action may have requested that a dialog close; that is carried out here, after DoAction
    // has returned.
    CloseRequestedDialogs();
    return true;
}

std::vector<MenuItem> Menus() {
    std::vector<MenuItem> out;
    for (const ActionLayout* a : AllActionLayouts()) {
        MenuItem m;
        m.fID = a->fID;
        m.fMenu = a->fMenu;
        PMString name(a->fName);
        name.Translate();
        m.fName = name.GetUTF8String();
        // Asks the action's component, so listing the menus also creates components that were not
        // used before.
        m.fState = ActionState(a->fID);
        out.push_back(m);
    }
    return out;
}

}  // namespace ui
}  // namespace host
