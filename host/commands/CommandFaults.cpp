#include "commands/CommandFaults.h"

namespace host {

void CommandFaults::FailCreate(ClassID cls, int32 times) {
    if (times == 0) fFailCreate.erase(cls);
    else fFailCreate[cls] = times < 0 ? -1 : times;
}

void CommandFaults::FailNextProcess(ClassID cls, ErrorCode error, bool runDo) { fFailProcess[cls] = {error, runDo}; }

void CommandFaults::Clear() {
    fFailCreate.clear();
    fFailProcess.clear();
    fFailSequence = 0;
}

bool CommandFaults::TakeCreateFault(ClassID cls) {
    auto it = fFailCreate.find(cls);
    if (it == fFailCreate.end()) return false;
    if (it->second > 0 && --it->second == 0) fFailCreate.erase(it);
    return true;
}

bool CommandFaults::TakeProcessFault(ClassID cls, ProcessFault* fault) {
    auto it = fFailProcess.find(cls);
    if (it == fFailProcess.end()) return false;
    *fault = it->second;
    fFailProcess.erase(it);
    return true;
}

bool CommandFaults::TakeSequenceFault() {
    if (fFailSequence <= 0) return false;
    --fFailSequence;
    return true;
}

}  // namespace host
