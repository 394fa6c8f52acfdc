/*
 * Default answers for script providers: an event or property not overridden fails.
 */
#include "scripting/CScriptProvider.h"

ErrorCode CScriptProvider::HandleEvent(ScriptID, IScriptEventData*, IScript*) { return kFailure; }

ErrorCode CScriptProvider::AccessProperty(ScriptID, IScriptEventData*, IScript*) { return kFailure; }
