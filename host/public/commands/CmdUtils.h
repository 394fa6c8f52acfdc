#pragma once
// Creating and processing commands, command sequences.
#include "commands/ICommand.h"
#include "commands/ICommandSequence.h"

namespace CmdUtils {
// A new command of the class (referenced; the caller releases it), or nil
// when the class is unknown, has no ICommand, or a test made it fail.
ICommand* CreateCommand(ClassID commandClass);
// Runs the command at once: notification kBeforeDoMessage, Do, DoNotify (only when Do
// succeeded), notification kAfterDoMessage (only on success); records it for undo.
// It runs even while the global error code is already set.
// Returns the command's error: the last non-zero code given to
// ErrorUtils::PMSetGlobalErrorCode while its Do ran (commands processed
// inside it included), or a test's injected error; else kSuccess.
// A nil command gives kFailure. The changes of a failed command stay (they
// are part of the undo step); nothing is rolled back.
[[nodiscard]] ErrorCode ProcessCommand(ICommand* cmd);
// Opens a sequence (nil when none can be had: a test made it fail). A
// sequence is one undo step; a sequence begun inside another, or inside a
// command's Do, folds into the outer step.
ICommandSequence* BeginCommandSequence();
// Closes it and keeps what was done (also when the global error code is
// set). kFailure for nil or a sequence that is not open. Closing a sequence
// closes the sequences still open inside it first.
[[nodiscard]] ErrorCode EndCommandSequence(ICommandSequence* seq);
// Closes it and rolls back everything done since it began (own-undo commands
// through their Undo, the rest automatically; nested sequences, created and
// deleted objects included). Nothing of it stays on the undo stack.
void AbortCommandSequence(ICommandSequence* seq);

// Opens an unnamed sequence for its lifetime; ends it when destroyed
// (unless Abort was called).
class SequenceContext {
public:
    explicit SequenceContext(const PMString* name = nullptr);
    ~SequenceContext();
    SequenceContext(const SequenceContext&) = delete;
    SequenceContext& operator=(const SequenceContext&) = delete;
    ICommandSequence* GetSequence() const { return fSeq; }
    bool IsValid() const { return fSeq != nullptr; }
    // Aborts the sequence now (the destructor then does nothing).
    void Abort();

private:
    ICommandSequence* fSeq = nullptr;
};
}  // namespace CmdUtils
