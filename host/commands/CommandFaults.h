#pragma once
// Fault injection by position, beside the class faults of CommandProcessor
// (FailCreate, FailNextProcess, FailNextSequence): "the k-th command fails,
// whatever its class", for sweeps that make each step of an operation fail
// in turn. Counting starts when the faults are cleared (ClearCommandFaults,
// CommandProcessor::ClearFaults or Reset, host shutdown); the counters tell
// a sweep how many steps an operation takes.
//
// An injected processing fault behaves as FailNextProcess does: the command
// returns the error, which is also set as the global error code; with runDo
// false its Do is not run and no notification is sent, with runDo true it
// runs and then fails (its "after" notification is not sent). Commands
// processed during undo and redo are not counted.
#include "base/HostTypes.h"

namespace host {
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

// Host-internal hooks of the command processor; each call counts.
bool TakeCreateCommandFault(ClassID cls);
bool TakeProcessCommandFault(ClassID cls, ErrorCode& error, bool& runDo);
bool TakeBeginSequenceFault();
}  // namespace host
