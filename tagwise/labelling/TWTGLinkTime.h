#pragma once
// The text of a linked file's modification time, as both the label and the
// report show it.
#include "base/PMString.h"
#include "base/HostTypes.h"

namespace twtg {
// year-month-day hour:minute:second of the seconds since 1970 in the local
// time of the host's clock; every part but the year with two digits.
PMString LinkTimeText(uint64 secondsSince1970);
}  // namespace twtg
