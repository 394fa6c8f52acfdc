#pragma once
// Fault injection into command processing, a test hook of the stand-in. Two
// kinds: by class (CommandProcessor::FailCreate, FailNextProcess and
// FailNextSequence, kept in the processor's CommandFaults) and by position,
// "the k-th command fails, whatever its class", for sweeps that make each
// step of an operation fail in turn. The processor asks its CommandFaults at
// each step; that asks the position faults too, so every call counts.
//
// Position counting starts when the faults are cleared (ClearCommandFaults,
// CommandProcessor::ClearFaults or Reset, host shutdown); the counters tell
// a sweep how many steps an operation takes. An injected processing fault
// behaves as FailNextProcess does: the command returns the error, which is
// also set as the global error code; with runDo false its Do is not run and
// no notification is sent, with runDo true it runs and then fails (its
// "after" notification is not sent). Commands processed during undo and redo
// are not counted. A class fault wins over a position fault of the same call.
#include <map>

#include "base/HostTypes.h"

namespace host {
class CommandFaults {
public:
    // CreateCommand of the class gives nil: for the next `times` calls (-1: until cleared; 0: clears).
    void FailCreate(ClassID cls, int32 times);
    // The next processed command of the class returns `error` (also set as
    // the global error code). runDo false: its Do is not run.
    void FailNextProcess(ClassID cls, ErrorCode error, bool runDo);
    // The next `times` sequence begins give nil.
    void FailNextSequence(int32 times) { fFailSequence = times; }
    // Clears the class faults and the position faults with their counters.
    void Clear();

    // What the processor asks; each answer that fails uses up one fault.
    bool TakeCreateFault(ClassID cls);
    struct ProcessFault {
        ErrorCode fError = kSuccess;
        bool fRunDo = false;
    };
    bool TakeProcessFault(ClassID cls, ProcessFault* fault);
    bool TakeSequenceFault();

private:
    std::map<ClassID, int32> fFailCreate;
    std::map<ClassID, ProcessFault> fFailProcess;
    int32 fFailSequence = 0;
};

// The k-th command processed from now on (1 = the next one) fails.
void FailNthProcessedCommand(int32 k, ErrorCode error = kFailure, bool runDo = false);
// The k-th CmdUtils::CreateCommand call from now on answers nil.
void FailNthCreatedCommand(int32 k);
// The k-th CmdUtils::BeginCommandSequence call from now on answers nil.
void FailNthCommandSequence(int32 k);

// Calls seen since the faults were last cleared (failed ones included).
int32 ProcessedCommandCalls();
int32 CreateCommandCalls();
int32 BeginSequenceCalls();

void ClearCommandFaults();
}  // namespace host
