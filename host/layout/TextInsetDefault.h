#pragma once
// The insets a new text frame gets.
#include "base/PMReal.h"

namespace host {
// Insets a new text frame gets on each side (2 points; tests may change it).
PMReal DefaultTextInset();
void SetDefaultTextInset(PMReal inset);
}  // namespace host
