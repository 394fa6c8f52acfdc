#pragma once
// Outside programs the host program starts (Ghostscript for EPS pictures),
// each bounded: it is killed when it has made no progress for a while, and
// no file it writes, nor its memory, may grow past a limit. It never runs
// through a shell, so no file name can change what it does.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct OutsideLimits {
    double stallSeconds = 10;                    // killed after this long without progress
    uint64_t fileBytes = uint64_t(256) << 20;    // no file it writes grows past this
    uint64_t memoryBytes = uint64_t(2) << 30;    // its address space
};

enum class OutsideEnd {
    kDone,        // exited with 0
    kFailed,      // exited otherwise, or was stopped by a signal (a file over its limit among them)
    kStalled,     // killed: no progress within the limit
    kNotStarted,  // the program is not on PATH, or could not be started
};

// Runs the program (args[0], looked up on PATH) with no input and its
// output thrown away, in `folder` when one is given (so that it can be
// handed names relative to it: a folder's own name may hold bytes that
// the program would read as its syntax). `progress` is asked now and then;
// each change of its answer restarts the stall timer (without it, the
// whole run must end within stallSeconds).
OutsideEnd RunOutside(const std::vector<std::string>& args, const OutsideLimits& limits,
                      const std::function<uint64_t()>& progress = {}, const std::string& folder = std::string());
