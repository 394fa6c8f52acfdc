#pragma once
// Base of action components: does nothing for every action and leaves every
// state as the host gave it. Derived components override what they handle.
#include "ui/IActionComponent.h"
#include "object/CPMUnknown.h"

class CActionComponent : public CPMUnknown<IActionComponent> {
public:
    explicit CActionComponent(IPMUnknown* boss) : CPMUnknown<IActionComponent>(boss) {}
    void DoAction(IActiveContext* context, ActionID actionID, const PMPoint& mousePoint, IPMUnknown* widget) override {}
    void UpdateActionStates(IActiveContext* context, IActionStateList* list, const PMPoint& mousePoint,
                            IPMUnknown* widget) override {}
};
