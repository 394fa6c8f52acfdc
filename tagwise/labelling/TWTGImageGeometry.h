#pragma once
// A placed image's geometry as it prints: the label's scale, size and
// resolution lines and the report's columns read the same numbers.
#include "base/PMMatrix.h"
#include "base/PMReal.h"
#include "base/HostTypes.h"

class IPMUnknown;

namespace twtg {
// The image's matrix as printed: its own inner-to-parent matrix followed by
// every parent's up to the spread, so a scaled frame or group counts. Its
// scale factors are the lengths of the image's axes, positive also when the
// image is turned or mirrored.
PMMatrix PrintedImageMatrix(const IPMUnknown* image);

// A resolution in whole pixels per inch, rounded half up, within 32 bits: an
// image reduced to almost nothing has an effective resolution far beyond
// them, which reads as the largest number rather than a wrapped one.
int32 WholePpi(PMReal ppi);
}  // namespace twtg
