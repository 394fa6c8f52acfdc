#pragma once
// How a field's text reads as a number and how a number is written into it.
#include <string>
#include "base/PMString.h"

namespace host {
namespace ui {

// The unit of a field: none (a count or a percentage), points, or
// millimetres (a measurement field, whose values are points).
enum class FieldUnit { kNone, kPoints, kMillimetres };

struct FieldFormat {
    FieldUnit fUnit = FieldUnit::kNone;
    bool fHasMin = false;
    bool fHasMax = false;
    double fMin = 0;
    double fMax = 0;
};

// Reads the text: blanks around it are ignored; an optional sign, digits with
// at most one point, then an optional unit. "%" is accepted by every field
// and ignored. A field with a unit also takes "pt", "mm", "cm" and "in" and
// answers points; a number without a unit is in the field's unit. Anything
// else is not a number: 0 and *valid false. Empty text: 0 and *blank true.
// The result is clamped to the field's range; a number too large for a real
// becomes the range's bound (0 and invalid when the field has no range).
double ReadFieldNumber(const std::u16string& text, const FieldFormat& format, bool* blank, bool* valid);

// The text for a value (points, for a field with a unit): the shortest
// decimal form, followed by "mm" in a millimetre field.
PMString FormatFieldNumber(double value, const FieldFormat& format);

}  // namespace ui
}  // namespace host
