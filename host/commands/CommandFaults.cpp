/*
 * Decides which creations, processed commands and sequence begins are made to fail for a test.
 * Position faults count calls in one state shared by the whole process, while class faults sit in
 * the CommandFaults object. Each Take function advances the position counter before it looks at
 * the class fault. Clearing the object replaces the shared state as well, so both kinds start
 * afresh.
 */
#include "commands/CommandFaults.h"

#include "application/HostSetup.h"

namespace host {
namespace {
// One position fault: fires when the counter reaches fAt (0: not armed).
struct Nth {
    int32 fCalls = 0;
    int32 fAt = 0;
    // The target is absolute: after 3 calls, Arm(2) sets fAt to 5, so the second call from now
    // fires. A k of 0 or less disarms.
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
    // An injected failure must not carry kSuccess, or the command would count as having worked.
    S().fError = error == kSuccess ? kFailure : error;
    S().fRunDo = runDo;
}
void FailNthCreatedCommand(int32 k) { S().fCreate.Arm(k); }
void FailNthCommandSequence(int32 k) { S().fSequence.Arm(k); }

int32 ProcessedCommandCalls() { return S().fProcess.fCalls; }
int32 CreateCommandCalls() { return S().fCreate.fCalls; }
int32 BeginSequenceCalls() { return S().fSequence.fCalls; }

void ClearCommandFaults() { S() = State(); }

void CommandFaults::FailCreate(ClassID cls, int32 times) {
    if (times == 0) fFailCreate.erase(cls);
    else fFailCreate[cls] = times < 0 ? -1 : times;
}

void CommandFaults::FailNextProcess(ClassID cls, ErrorCode error, bool runDo) { fFailProcess[cls] = {error, runDo}; }

void CommandFaults::Clear() {
    fFailCreate.clear();
    fFailProcess.clear();
    fFailSequence = 0;
    ClearCommandFaults();
}

bool CommandFaults::TakeCreateFault(ClassID cls) {
    const bool nth = S().fCreate.Take();
    auto it = fFailCreate.find(cls);
    if (it == fFailCreate.end()) return nth;
    // A count of 1 drops to 0 and is erased; -1 is never counted down and stays until cleared.
    if (it->second > 0 && --it->second == 0) fFailCreate.erase(it);
    return true;
}

bool CommandFaults::TakeProcessFault(ClassID cls, ProcessFault* fault) {
    const bool nth = S().fProcess.Take();
    auto it = fFailProcess.find(cls);
    if (it != fFailProcess.end()) {
        *fault = it->second;
        fFailProcess.erase(it);
        return true;
    }
    if (!nth) return false;
    fault->fError = S().fError;
    fault->fRunDo = S().fRunDo;
    return true;
}

bool CommandFaults::TakeSequenceFault() {
    const bool nth = S().fSequence.Take();
    if (fFailSequence <= 0) return nth;
    --fFailSequence;
    return true;
}

}  // namespace host
