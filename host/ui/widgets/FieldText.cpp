/*
 * Turns typed text into a number in points and a number back into text. Reading goes in one pass:
 * trim, sign and digits, suffix, then scaling to points and clamping to the field's range. A
 * number without a suffix is scaled by the field's own unit, the same unit that formatting divides
 * by, so written text reads back in the same scale. No state is kept between calls.
 */
#include "ui/widgets/FieldText.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace host {
namespace ui {
namespace {
constexpr double kPointsPerMillimetre = 72.0 / 25.4;

// A bound counts only when its flag is set. The maximum is applied last, so it wins if the two
// bounds cross.
double Clamp(double v, const FieldFormat& f) {
    if (f.fHasMin && v < f.fMin) v = f.fMin;
    if (f.fHasMax && v > f.fMax) v = f.fMax;
    return v;
}

// Points per unit of a suffix; 0 when it is no unit this field takes.
double UnitFactor(const std::string& suffix, const FieldFormat& f) {
    if (f.fUnit == FieldUnit::kNone) return 0;
    if (suffix == "pt") return 1;
    if (suffix == "mm") return kPointsPerMillimetre;
    if (suffix == "cm") return 10 * kPointsPerMillimetre;
    if (suffix == "in") return 72;
    return 0;
}

double OwnFactor(const FieldFormat& f) { return f.fUnit == FieldUnit::kMillimetres ? kPointsPerMillimetre : 1; }
}  // namespace

double ReadFieldNumber(const std::u16string& text, const FieldFormat& format, bool* blank, bool* valid) {
    if (blank) *blank = false;
    if (valid) *valid = true;
    size_t b = 0, e = text.size();
    while (b < e && (text[b] == u' ' || text[b] == u'\t')) ++b;
    while (e > b && (text[e - 1] == u' ' || text[e - 1] == u'\t')) --e;
    if (b == e) {
        if (blank) *blank = true;
        // Blank text still obeys the range: with a minimum of 1 it answers 1, not 0.
        return Clamp(0, format);
    }
    auto invalid = [&]() {
        if (valid) *valid = false;
        return Clamp(0, format);
    };
    std::string number;
    size_t i = b;
    if (text[i] == u'+' || text[i] == u'-') number.push_back(static_cast<char>(text[i++]));
    int digits = 0, points = 0;
    for (; i < e; ++i) {
        char16_t c = text[i];
        if (c >= u'0' && c <= u'9') {
            ++digits;
        } else if (c == u'.') {
            if (++points > 1) return invalid();
        } else {
            break;
        }
        number.push_back(static_cast<char>(c));
    }
    if (digits == 0) return invalid();
    while (i < e && text[i] == u' ') ++i;
    std::string suffix;
    for (; i < e; ++i) {
        // Checked before the cast to one byte, which would drop the high bits and could turn a
        // foreign character into a plain letter.
        if (text[i] > 127) return invalid();
        suffix.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(text[i]))));
    }
    double factor = OwnFactor(format);
    // A bare number or one with "%" keeps the field's own factor. With a unit, "-1.5 cm" gives
    // -1.5 * 28.346, about -42.52 points.
    if (!suffix.empty() && suffix != "%") {
        factor = UnitFactor(suffix, format);
        if (factor == 0) return invalid();
    }
    double v = std::strtod(number.c_str(), nullptr) * factor;
    // strtod answers infinity for a number too large for a double, so the sign picks the bound.
    if (!std::isfinite(v)) {
        bool negative = number[0] == '-';
        if (negative && format.fHasMin) return format.fMin;
        if (!negative && format.fHasMax) return format.fMax;
        return invalid();
    }
    return Clamp(v, format);
}

// Converts but does not clamp: 72 points become "25.4mm" in a millimetre field.
PMString FormatFieldNumber(double value, const FieldFormat& format) {
    PMString s;
    s.SetTranslatable(kFalse);
    if (format.fUnit == FieldUnit::kMillimetres) {
        s.AppendNumber(PMReal(value / kPointsPerMillimetre), -1, 0, 0);
        s.Append("mm");
    } else {
        s.AppendNumber(PMReal(value), -1, 0, 0);
    }
    return s;
}

}  // namespace ui
}  // namespace host
