#include "TWTGTrace.h"

#include <cstdlib>

#include "object/InterfacePtr.h"
#include "outside/ITWAdmin.h"
#include "application/ISession.h"
#include "application/IWorkspace.h"

uint16 __TW_CURRENT_DEBUG_LEVEL__ = 0;
const PMString __TWPLUGINID__("TWTG", PMString::kNoTranslate);
const PMString __TWPLUGINVERSION__("4.7.13", PMString::kNoTranslate);

ITWAdmin* ITWAdmin::QueryTWAdmin() {
    if (!gSession) return nullptr;
    InterfacePtr<IWorkspace> ws(gSession->QueryWorkspace());
    if (!ws) return nullptr;
    return static_cast<ITWAdmin*>(ws->QueryInterface(IID_ITWADMIN));
}

namespace twtg {
uint16 TraceGate() {
    uint16 gate = __TW_CURRENT_DEBUG_LEVEL__;
    // TWTG_TRACE_LEVEL in the environment raises the gate for diagnosis.
    if (const char* env = std::getenv("TWTG_TRACE_LEVEL")) {
        long v = std::strtol(env, nullptr, 10);
        if (v > gate) gate = static_cast<uint16>(v > 0xFFFF ? 0xFFFF : v);
    }
    return gate;
}

void Trace(int16 level, const char* sourceFile, int32 line, const PMString& message) {
    // A level is logged when the gate lies at or above it (75 needs more than 74).
    if (level <= 0 || TraceGate() < static_cast<uint16>(level)) return;
    InterfacePtr<ITWAdmin> admin(ITWAdmin::QueryTWAdmin());
    if (!admin) return;
    PMString file(sourceFile, PMString::kNoTranslate);
    admin->Log(level, __TWPLUGINID__, __TWPLUGINVERSION__, file, line, message);
}
}  // namespace twtg
