#pragma once
// Base of script providers: answers every event and property with
// kFailure (not handled). A provider overrides what it handles.
#include "object/CPMUnknown.h"
#include "scripting/IScriptProvider.h"

class CScriptProvider : public CPMUnknown<IScriptProvider> {
public:
    explicit CScriptProvider(IPMUnknown* boss) : CPMUnknown<IScriptProvider>(boss) {}
    ~CScriptProvider() override = default;

    ErrorCode HandleEvent(ScriptID event, IScriptEventData* data, IScript* target) override;
    ErrorCode AccessProperty(ScriptID property, IScriptEventData* data, IScript* target) override;
};
