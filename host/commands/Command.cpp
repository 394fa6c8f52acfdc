#include "commands/Command.h"

#include <memory>

#include "commands/CmdUtils.h"
#include "commands/CommandProcessor.h"
#include "commands/ErrorUtils.h"

Command::Command(IPMUnknown* boss) : CPMUnknown<ICommand>(boss) {}
Command::~Command() = default;

void Command::SetItemList(const UIDList& list) {
    fItemList = list;
}

PMString Command::GetName() const {
    // A name that was set wins, even an empty one. Otherwise CreateName is asked on each call, and
    // the string it returns is deleted here, so overrides must return one made with new, or null
    // for no name.
    if (fHasName) return fName;
    std::unique_ptr<PMString> made(const_cast<Command*>(this)->CreateName());
    return made ? *made : PMString();
}

void Command::SetName(const PMString& name) {
    fName = name;
    fHasName = true;
}

bool16 Command::LowMemIsOK() const { return kTrue; }
void Command::Undo() {}
void Command::Redo() {}
void Command::DoNotify() {}
PMString* Command::CreateName() { return nullptr; }
bool16 Command::HasOwnUndo() const { return kFalse; }

namespace CmdUtils {
ICommand* CreateCommand(ClassID commandClass) { return host::CommandProcessor::Get().CreateCommand(commandClass); }
ErrorCode ProcessCommand(ICommand* cmd) { return host::CommandProcessor::Get().ProcessCommand(cmd); }
ICommandSequence* BeginCommandSequence() { return host::CommandProcessor::Get().BeginSequence(); }
ErrorCode EndCommandSequence(ICommandSequence* seq) { return host::CommandProcessor::Get().EndSequence(seq); }
void AbortCommandSequence(ICommandSequence* seq) { host::CommandProcessor::Get().AbortSequence(seq); }

SequenceContext::SequenceContext(const PMString* name) : fSeq(BeginCommandSequence()) {
    if (fSeq && name) fSeq->SetName(*name);
}
SequenceContext::~SequenceContext() {
    // Closing fails only for a sequence that is no longer open.
    if (fSeq) (void)EndCommandSequence(fSeq);
}
void SequenceContext::Abort() {
    if (fSeq) AbortCommandSequence(fSeq);
    fSeq = nullptr;
}
}  // namespace CmdUtils

namespace ErrorUtils {
void PMSetGlobalErrorCode(ErrorCode code, const PMString* errorString, const PMString* contextString, void* data) {
    host::CommandProcessor::Get().SetGlobalErrorCode(code, errorString);
}
ErrorCode PMGetGlobalErrorCode() { return host::CommandProcessor::Get().GetGlobalErrorCode(); }
}  // namespace ErrorUtils
