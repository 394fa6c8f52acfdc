#pragma once
// What the command processor tells its listeners (host-internal): the journal
// and counters are one; tests and the host program may add their own with
// CommandProcessor::AddListener.
#include <string>

#include "base/HostTypes.h"

class ICommand;
class PMString;

namespace host {
class CommandListener {
public:
    virtual ~CommandListener() = default;
    // CreateCommand of the class gave a command (made) or nil.
    virtual void OnCreate(ClassID cls, bool made) {}
    // Processing of a command begins; depth 1 is a top-level command. Every
    // begin is followed by its end, nested ones in between.
    virtual void OnProcessBegin(ICommand* cmd, ClassID cls, int32 depth) {}
    virtual void OnProcessEnd(ICommand* cmd, ErrorCode error) {}
    // The global error code was set; s1 is its first string (or nil).
    virtual void OnErrorSet(ErrorCode code, const PMString* s1, int32 depth) {}
    virtual void OnSequenceBegin(int32 level) {}
    // A sequence closed: ended, or aborted (the one aborted; the sequences
    // inside it that close with it end).
    virtual void OnSequenceClose(const std::string& name, int32 level, bool aborted) {}
    // An undo or redo of the named step; error as the call returns it.
    virtual void OnUndo(const std::string& step, ErrorCode error) {}
    virtual void OnRedo(const std::string& step, ErrorCode error) {}
    // A document notification was sent for a command.
    virtual void OnNotification() {}
    // CommandProcessor::Reset.
    virtual void OnReset() {}
};
}  // namespace host
