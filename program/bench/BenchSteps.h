#pragma once
// A step a benchmark cannot go on without: one that fails stops the program,
// naming it, rather than measuring something else.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/HostTypes.h"

inline void Must(bool done, const std::string& what) {
    if (done) return;
    std::fprintf(stderr, "tw_bench: %s failed\n", what.c_str());
    std::exit(1);
}
inline void Must(ErrorCode code, const std::string& what) { Must(code == kSuccess, what); }
