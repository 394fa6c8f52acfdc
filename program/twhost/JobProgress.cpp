/*
 * Rewrites one counting line on standard error. The first count of a phase shows at once, steps
 * that follow too closely are held back, and closing the phase prints a held count before the
 * newline.
 */
#include "JobProgress.h"

#include <unistd.h>

JobProgress::JobProgress(const std::string& when)
    : fShown(when == "always" || (when == "auto" && ::isatty(STDERR_FILENO))) {}

void JobProgress::Begin(const std::string& phase, int32_t total) {
    Done();
    fPhase = phase;
    fTotal = total;
    fLast = std::chrono::steady_clock::time_point();
    Step(0);
}

void JobProgress::Step(int32_t done) {
    if (!fShown) return;
    fDone = done;
    auto now = std::chrono::steady_clock::now();
    // At most ten updates a second; Done shows the last count.
    if (fOpen && done != fTotal && now - fLast < std::chrono::milliseconds(100)) {
        fPending = true;
        return;
    }
    fLast = now;
    fPending = false;
    std::fprintf(stderr, "\r%s: %d of %d", fPhase.c_str(), done, fTotal);
    std::fflush(stderr);
    fOpen = true;
}

void JobProgress::Done() {
    // Without an open line nothing is printed, so Begin, the caller and the destructor can all
    // call this and one newline comes out.
    if (!fOpen) return;
    if (fPending) std::fprintf(stderr, "\r%s: %d of %d", fPhase.c_str(), fDone, fTotal);
    std::fprintf(stderr, "\n");
    fOpen = false;
    fPending = false;
}

double JobProgress::Seconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - fStart).count();
}
