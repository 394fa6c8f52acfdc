#pragma once
// Sending script events, as a script would. The providers of an event are
// the plug-in classes that the "scripting" section of a plug-in's resource
// file declares for it:
//   "scripting": { "providers": [ { "class": id, "events": [
//       { "id": "0x54774C45", "name": "...", "object": "document", "description": "..." } ] } ] }
// "object" names the script object the event belongs to; it is a
// declaration for the script's dictionary, and the host does not filter by
// it: the provider itself checks its target.
#include <string>
#include <vector>
#include "base/HostTypes.h"
#include "ids/HostScriptIDs.h"

class IDocument;
class IPMUnknown;
class IScriptEventData;

namespace host {
struct ScriptEventDeclaration {
    ScriptID fEvent = kInvalidScriptID;
    ClassID fProvider = kInvalidClass;
    std::string fName;
    std::string fObject;
    std::string fDescription;
};
// Every event the loaded plug-ins declare, then those registered.
std::vector<ScriptEventDeclaration> DeclaredScriptEvents();
// Test hook: declares an event for a provider class (until the host stops).
void RegisterScriptEvent(ScriptID event, ClassID provider, const std::string& object = "document");

// Sends the event to the target object (anything that carries IScript: a
// document, the application). The first provider declared for the event
// handles it (a provider object is made for the event and dropped after
// it); its result is returned. kFailure when no provider declares the event
// or the target is not scriptable. `data` may be nil: an empty event data
// object is made.
[[nodiscard]] ErrorCode SendScriptEvent(ScriptID event, IPMUnknown* target, IScriptEventData* data = nullptr);
// The event with the document as its target, or, for nil, the application.
[[nodiscard]] ErrorCode SendScriptEventToDocument(ScriptID event, IDocument* document);
// The application's script object (the session), not referenced.
IPMUnknown* ApplicationScriptObject();
}  // namespace host
