#pragma once
// Host command classes the labelling code names that the host's ID header
// leaves unnamed.
#include "base/HostTypes.h"

// Processed on an inline barcode's image item when its label is built; the
// document observer relabels after it too (it is paused while labels are built).
constexpr ClassID kTWTGBarcodeImageCmdClass = 0x2C2A;
