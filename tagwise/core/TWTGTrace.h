#pragma once
// Tracing through the maker's trace sink. Every entry carries the level, the
// product code, the version, the source file name and line, and a message;
// the current level gates it, and it is 0 when the plug-in loads.
#include "base/PMString.h"

extern uint16 __TW_CURRENT_DEBUG_LEVEL__;
extern const PMString __TWPLUGINID__;
extern const PMString __TWPLUGINVERSION__;

namespace twtg {
// The level an entry must not exceed to be sent: __TW_CURRENT_DEBUG_LEVEL__,
// or the value of TWTG_TRACE_LEVEL in the environment when that is higher.
uint16 TraceGate();
// Sends one entry when the level lies above the gate's threshold for it.
void Trace(int16 level, const char* sourceFile, int32 line, const PMString& message);
}

constexpr int16 kTWTraceEnterExit = 75;
constexpr int16 kTWTraceFailure = 30;
constexpr int16 kTWTraceLayer = 25;
constexpr int16 kTWTraceWarning = 20;

#define TW_TRACE(level, file, msg) twtg::Trace((level), (file), __LINE__, PMString(msg))
#define TW_ENTER(file, fn) TW_TRACE(kTWTraceEnterExit, file, "Enter: " fn)
#define TW_EXIT(file, fn) TW_TRACE(kTWTraceEnterExit, file, "Exit: " fn)
#define TW_FAIL(file) TW_TRACE(kTWTraceFailure, file, "")
#define TW_WARN(file, msg) TW_TRACE(kTWTraceWarning, file, msg)
