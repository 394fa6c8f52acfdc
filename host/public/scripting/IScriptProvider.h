#pragma once
// A plug-in's handler of script events and properties (see CScriptProvider).
#include "object/IPMUnknown.h"
#include "ids/HostInterfaceIDs.h"
#include "ids/HostScriptIDs.h"

class IScript;
class IScriptEventData;

class IScriptProvider : public IPMUnknown {
public:
    enum { kDefaultIID = IID_ISCRIPTPROVIDER };
    // Handles the event on the target; kSuccess, or the event's error.
    [[nodiscard]] virtual ErrorCode HandleEvent(ScriptID event, IScriptEventData* data, IScript* target) = 0;
    // Reads or writes a property of the target.
    [[nodiscard]] virtual ErrorCode AccessProperty(ScriptID property, IScriptEventData* data, IScript* target) = 0;

protected:
    ~IScriptProvider() = default;
};
