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
    auto now = std::chrono::steady_clock::now();
    // At most ten updates a second, and always the last one.
    if (done != fTotal && done != 0 && now - fLast < std::chrono::milliseconds(100)) return;
    fLast = now;
    std::fprintf(stderr, "\r%s: %d of %d", fPhase.c_str(), done, fTotal);
    std::fflush(stderr);
    fOpen = true;
}

void JobProgress::Done() {
    if (!fOpen) return;
    std::fprintf(stderr, "\n");
    fOpen = false;
}

double JobProgress::Seconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - fStart).count();
}
