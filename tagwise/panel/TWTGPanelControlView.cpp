#include "TWTGPanelControlView.h"

#include <cmath>

#include "TWTGID.h"
#include "object/Factory.h"

namespace {
// The panel's one size, in points, and how far a proposal may lie from it.
constexpr double kPanelWidth = 207;
constexpr double kPanelHeight = 383;
constexpr double kTolerance = 1e-08;

PMReal Fixed(const PMReal& proposed, double size) {
    return (proposed > size + kTolerance || proposed < size - kTolerance) ? PMReal(size) : proposed;
}
}  // namespace

TWTGPanelControlView::~TWTGPanelControlView() = default;

PMPoint TWTGPanelControlView::ConstrainDimensions(const PMPoint& proposed) const {
    return PMPoint(Fixed(proposed.X(), kPanelWidth), Fixed(proposed.Y(), kPanelHeight));
}

// Streams exactly the host view's state; the panel adds nothing of its own.
CREATE_PERSIST_PMINTERFACE(TWTGPanelControlView, kTWTGPanelControlViewImpl);
