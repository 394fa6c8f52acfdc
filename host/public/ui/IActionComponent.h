#pragma once
// The component that carries out a plug-in's menu actions (0x651). The host
// asks it for the state of its actions before it shows them, and calls
// DoAction when the user chooses one. Plug-ins derive from CActionComponent.
#include "base/PMPoint.h"
#include "ids/HostInterfaceIDs.h"
#include "object/IPMUnknown.h"

class IActiveContext;
class IActionStateList;

class IActionComponent : public IPMUnknown {
public:
    enum { kDefaultIID = IID_IACTIONCOMPONENT };
    virtual void DoAction(IActiveContext* context, ActionID actionID, const PMPoint& mousePoint, IPMUnknown* widget) = 0;
    virtual void UpdateActionStates(IActiveContext* context, IActionStateList* list, const PMPoint& mousePoint,
                                    IPMUnknown* widget) = 0;

protected:
    ~IActionComponent() = default;
};
