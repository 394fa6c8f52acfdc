/*
 * Gets a placed image's matrix from the host's transform utility and rounds resolutions to whole
 * numbers, clamped to the int32 range.
 */
#include "TWTGImageGeometry.h"

#include <climits>
#include <cmath>

#include "layout/TransformUtils.h"

namespace twtg {

PMMatrix PrintedImageMatrix(const IPMUnknown* image) { return InnerToPasteboardMatrix(image); }

int32 WholePpi(PMReal ppi) {
    const PMReal r = std::floor(ppi + 0.5);
    if (!(r > -2147483648.0)) return INT32_MIN;  // NaN too
    if (r > 2147483647.0) return INT32_MAX;
    return static_cast<int32>(r);
}

}  // namespace twtg
