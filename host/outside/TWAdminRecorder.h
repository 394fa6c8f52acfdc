#pragma once
// The stand-in's trace sink: records every entry for tests.
#include <string>
#include <vector>
#include "base/HostTypes.h"

namespace host {
struct TraceEntry {
    int16 fLevel;
    std::string fPluginID;
    std::string fVersion;
    std::string fFile;
    int32 fLine;
    std::string fMessage;
};
class TWAdminRecorder {
public:
    static std::vector<TraceEntry>& Entries();
    static int32& Touches();
    static void Clear();
};
}  // namespace host
