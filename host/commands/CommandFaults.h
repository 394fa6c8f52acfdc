#pragma once
// Fault injection into command processing: a test hook of the stand-in
// (host-internal; set through CommandProcessor::FailCreate, FailNextProcess
// and FailNextSequence). The processor asks it at each step whether to fail.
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
}  // namespace host
