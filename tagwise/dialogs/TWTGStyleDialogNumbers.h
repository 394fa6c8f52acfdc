#pragma once
// The numbers of the label style dialog: whole points and percentages as the
// line styles keep them, and the ranges of what is stored.
#include <cmath>
#include <limits>

#include "base/PMReal.h"

namespace twtg {

// A line's font size in whole points, and a colour part in percent.
constexpr double kMinLabelFontSize = 1;
constexpr double kMaxLabelFontSize = 1296;
constexpr double kMinPercent = 0;
constexpr double kMaxPercent = 100;
// The label frame's stroke weight in points.
constexpr double kMinStrokeWeight = 0;
constexpr double kMaxStrokeWeight = 1000;

inline double Clamped(double v, double lo, double hi) {
    if (std::isnan(v)) return lo;
    return v < lo ? lo : (v > hi ? hi : v);
}

// Truncated toward zero as a 16-bit whole number (values beyond it take the
// nearer bound), as the dialog shows a stored size or colour.
inline int16 Whole16(const PMReal& value) {
    const double v = Clamped(ToDouble(value), std::numeric_limits<int16>::min(), std::numeric_limits<int16>::max());
    return static_cast<int16>(std::trunc(v));
}

// What a typed size or text colour stores: within its range, then whole.
inline PMReal StoredFontSize(const PMReal& typed) {
    return Whole16(Clamped(ToDouble(typed), kMinLabelFontSize, kMaxLabelFontSize));
}
inline PMReal StoredPercent(const PMReal& typed) {
    return Whole16(Clamped(ToDouble(typed), kMinPercent, kMaxPercent));
}

}  // namespace twtg
