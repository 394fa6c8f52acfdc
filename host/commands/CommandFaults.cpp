#include "CommandFaults.h"

#include "application/HostSetup.h"

namespace host {
namespace {
// One position fault: fires when the counter reaches fAt (0: not armed).
struct Nth {
    int32 fCalls = 0;
    int32 fAt = 0;
    void Arm(int32 k) { fAt = k > 0 ? fCalls + k : 0; }
    bool Take() {
        ++fCalls;
        if (fAt == 0 || fCalls != fAt) return false;
        fAt = 0;
        return true;
    }
};
struct State {
    Nth fProcess, fCreate, fSequence;
    ErrorCode fError = kFailure;
    bool fRunDo = false;
};
State& S() {
    static State s;
    return s;
}
ShutdownHook gCommandFaultsReset([] { ClearCommandFaults(); });
}  // namespace

void FailNthProcessedCommand(int32 k, ErrorCode error, bool runDo) {
    S().fProcess.Arm(k);
    S().fError = error == kSuccess ? kFailure : error;
    S().fRunDo = runDo;
}
void FailNthCreatedCommand(int32 k) { S().fCreate.Arm(k); }
void FailNthCommandSequence(int32 k) { S().fSequence.Arm(k); }

int32 ProcessedCommandCalls() { return S().fProcess.fCalls; }
int32 CreateCommandCalls() { return S().fCreate.fCalls; }
int32 BeginSequenceCalls() { return S().fSequence.fCalls; }

void ClearCommandFaults() { S() = State(); }

bool TakeCreateCommandFault(ClassID) { return S().fCreate.Take(); }
bool TakeProcessCommandFault(ClassID, ErrorCode& error, bool& runDo) {
    if (!S().fProcess.Take()) return false;
    error = S().fError;
    runDo = S().fRunDo;
    return true;
}
bool TakeBeginSequenceFault() { return S().fSequence.Take(); }
}  // namespace host
