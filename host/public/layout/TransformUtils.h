#pragma once
// Coordinate conversions up the layout tree. Pasteboard y grows downward.
#include "base/PMMatrix.h"
#include "base/PMPoint.h"
#include "base/PMRect.h"

class IPMUnknown;

// The product of the inner-to-parent matrices from the item up to its spread's
// inner-to-pasteboard matrix.
PMMatrix InnerToPasteboardMatrix(const IPMUnknown* item);
void InnerToPasteboard(const IPMUnknown* item, PMPoint* p);
void PasteboardToInner(const IPMUnknown* item, PMPoint* p);
// The item's inner bounds under its inner-to-pasteboard matrix (empty rect when it has no geometry).
PMRect PasteboardBounds(const IPMUnknown* item);
