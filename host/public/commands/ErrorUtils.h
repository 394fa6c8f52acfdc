#pragma once
// The host's global error code. It stays set until the host becomes idle:
// the outermost command sequence ends (or is aborted) while no command is
// being processed, or the top-level command outside any sequence returns.
// Set at idle (a test), it stays until the next such moment.
#include "base/HostTypes.h"
#include "base/PMString.h"

namespace ErrorUtils {
// Sets the code (kSuccess clears it). The strings and object are recorded
// (see host::CommandProcessor) and otherwise ignored.
void PMSetGlobalErrorCode(ErrorCode code, const PMString* errorString = nullptr,
                          const PMString* contextString = nullptr, void* data = nullptr);
[[nodiscard]] ErrorCode PMGetGlobalErrorCode();
}  // namespace ErrorUtils
