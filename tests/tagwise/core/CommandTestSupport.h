#pragma once
// Processing, undoing and redoing commands through the host.
#include "commands/CmdUtils.h"
#include "commands/CommandProcessor.h"
#include "commands/ICommand.h"
#include "object/InterfacePtr.h"

namespace twtest {
inline ErrorCode Undo() { return host::CommandProcessor::Get().Undo(); }
inline ErrorCode Redo() { return host::CommandProcessor::Get().Redo(); }
}  // namespace twtest
