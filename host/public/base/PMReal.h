#pragma once
// The host's real number. Values compare equal when they differ by less than
// the host's tolerance.
#include <cmath>

typedef double PMReal;

constexpr double kPMRealTolerance = 1e-08;

inline bool PMRealEqual(PMReal a, PMReal b) { return std::fabs(a - b) < kPMRealTolerance; }

inline PMReal ToPMReal(double d) { return d; }
inline double ToDouble(PMReal r) { return r; }
