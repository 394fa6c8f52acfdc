/*
 * Gathers script event declarations from plug-in resources and from a registered list, and sends
 * an event to the first provider that declares it. SendScriptEventToDocument only picks the
 * target; SendScriptEvent finds the target's IScript, searches the declarations and creates the
 * provider. The declarations are read afresh for each send, so a new registration takes effect at
 * once.
 */
#include "scripting/ScriptEvents.h"

#include "scripting/IScript.h"
#include "scripting/IScriptEventData.h"
#include "scripting/IScriptProvider.h"
#include "application/HostSetup.h"
#include "application/ISession.h"
#include "application/ResourceFile.h"
#include "document/IDocument.h"
#include "ids/HostClassIDs.h"
#include "object/InterfacePtr.h"
#include "object/ObjectUtils.h"

namespace {
std::vector<host::ScriptEventDeclaration>& Registered() {
    static std::vector<host::ScriptEventDeclaration> v;
    return v;
}
// Registrations end with the host, so they do not leak into a later start in the same process.
host::ShutdownHook gScriptEventsReset([] { Registered().clear(); });

// A missing key or a value that is not a string gives an empty text, so a bad name or description
// does not cost the event its declaration.
std::string Text(const nlohmann::json& o, const char* key) {
    auto it = o.find(key);
    return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}
}  // namespace

namespace host {
std::vector<ScriptEventDeclaration> DeclaredScriptEvents() {
    std::vector<ScriptEventDeclaration> out;
    for (const PlugInResources* r : AllPlugInResources()) {
        const nlohmann::json& doc = r->fDocument;
        if (!doc.is_object() || !doc.contains("scripting")) continue;
        const nlohmann::json& scripting = doc["scripting"];
        if (!scripting.is_object() || !scripting.contains("providers") || !scripting["providers"].is_array()) continue;
        for (const nlohmann::json& provider : scripting["providers"]) {
            uint32 cls = 0;
            // Malformed entries are skipped at their own level: a provider without a readable
            // class ID loses all its events, while an event without a readable ID is dropped
            // alone.
            if (!provider.is_object() || !provider.contains("class") || !ParseResourceID(provider["class"], &cls)) continue;
            if (!provider.contains("events") || !provider["events"].is_array()) continue;
            for (const nlohmann::json& event : provider["events"]) {
                uint32 id = 0;
                if (!event.is_object() || !event.contains("id") || !ParseResourceID(event["id"], &id)) continue;
                out.push_back({id, cls, Text(event, "name"), Text(event, "object"), Text(event, "description")});
            }
        }
    }
    // Registered events go last. As the first match wins in SendScriptEvent, a plug-in's
    // declaration of the same event takes precedence over a registered one.
    out.insert(out.end(), Registered().begin(), Registered().end());
    return out;
}

void RegisterScriptEvent(ScriptID event, ClassID provider, const std::string& object) {
    Registered().push_back({event, provider, std::string(), object, std::string()});
}

ErrorCode SendScriptEvent(ScriptID event, IPMUnknown* target, IScriptEventData* data) {
    InterfacePtr<IScript> script(target, UseDefaultIID());
    if (!script) return kFailure;
    for (const ScriptEventDeclaration& d : DeclaredScriptEvents()) {
        if (d.fEvent != event) continue;
        InterfacePtr<IScriptProvider> provider(CreateObject2<IScriptProvider>(d.fProvider));
        // The search ends at the first match even if its provider cannot be made; later
        // declarations of the event are not tried.
        if (!provider) return kFailure;
        InterfacePtr<IScriptEventData> ownData;
        if (!data) {
            // Only an object made here gets its event ID set; data from the caller is passed on as
            // it is. The pointer is declared outside this block so that the object lives until
            // HandleEvent has returned.
            ownData.reset(CreateObject2<IScriptEventData>(kScriptEventDataBoss));
            if (ownData) ownData->SetEventID(event);
        }
        return provider->HandleEvent(event, data ? data : ownData.get(), script);
    }
    return kFailure;
}

ErrorCode SendScriptEventToDocument(ScriptID event, IDocument* document) {
    return SendScriptEvent(event, document ? static_cast<IPMUnknown*>(document) : ApplicationScriptObject());
}

IPMUnknown* ApplicationScriptObject() { return gSession; }
}  // namespace host
