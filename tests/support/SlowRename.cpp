// A slow disk for the kill test, preloaded into the host program
// (LD_PRELOAD): each rename waits TW_SLOW_RENAME_MS milliseconds before it
// is made, so kills fall among the renames that put a job's outputs in place.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>

namespace {
void Wait() {
    static const long ms = [] {
        const char* v = std::getenv("TW_SLOW_RENAME_MS");
        return v ? std::atol(v) : 0L;
    }();
    if (ms > 0) ::usleep(static_cast<useconds_t>(ms) * 1000);
}

template <typename F>
F Next(const char* name) {
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}
}  // namespace

extern "C" int rename(const char* from, const char* to) noexcept {
    static const auto next = Next<int (*)(const char*, const char*)>("rename");
    Wait();
    return next(from, to);
}

extern "C" int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned int flags) noexcept {
    static const auto next = Next<int (*)(int, const char*, int, const char*, unsigned int)>("renameat2");
    Wait();
    return next(fromDir, from, toDir, to, flags);
}
