// Substring extraction from file names and their Interleaved 2 of 5
// barcode-font text.
#include <array>

#include "ITWTGPrefs.h"
#include "TWTGUtils.h"

namespace {

// Characters of the barcode font: entries 0 to 99 draw a digit pair, 100 is
// the start and 101 the stop character. Codes above 127 are characters of the
// host's 8-bit set that the font draws as bars.
constexpr int32 kI25Start = 100;
constexpr int32 kI25Stop = 101;

// Builds the table at compile time, with the value of a digit pair as the index: pair 07 gives 33
// + 7 = 40, and pair 95 gives 0xC4 + 3 = 0xC7.
constexpr std::array<uint16, 102> MakeI25FontCharTable() {
    std::array<uint16, 102> t{};
    for (int32 i = 0; i <= 89; ++i) t[static_cast<size_t>(i)] = static_cast<uint16>(33 + i);
    t[90] = 0xB6;
    t[91] = 0xB7;
    for (int32 i = 92; i <= 99; ++i) t[static_cast<size_t>(i)] = static_cast<uint16>(0xC4 + (i - 92));
    t[kI25Start] = 0xAB;
    t[kI25Stop] = 0xAC;
    return t;
}
constexpr std::array<uint16, 102> kI25FontCharTable = MakeI25FontCharTable();

// The index must lie between 0 and 101, as it is not checked here. All the codes fit in 8 bits, so
// the narrowing loses nothing.
void AppendFontChar(PMString& out, int32 index) {
    out.Append(static_cast<char>(static_cast<unsigned char>(kI25FontCharTable[static_cast<size_t>(index)])));
}

// Digits of other scripts are refused, which keeps each pair value between 0 and 99.
bool IsAsciiDigit(PlatformChar c) { return c >= '0' && c <= '9'; }

// The value of one digit character through the host's conversion.
int32 DigitValue(PlatformChar c) {
    PMString one;
    one.AppendW(c);
    return one.GetAsNumber();
}

}  // namespace

// An empty text does not count as digits, a rule that both getSubString and
// getBarcodeEncodedString rely on.
bool16 TWTGUtils::IsDigitString(const PMString& text) {
    if (text.IsEmpty()) return kFalse;
    for (int32 i = 0; i < text.CharCount(); ++i)
        if (!IsAsciiDigit(text.GetChar(i))) return kFalse;
    return kTrue;
}

// Treats each character of delimiters as a delimiter of its own and returns the earliest hit,
// counted from the start of the text, or -1. In "a_b-c" with "-_" the hits are 3 and 1, so the
// answer is 1.
int32 TWTGUtils::getFirstIndexOfDelimeters(PMString text, PMString delimiters, int32) {
    int32 first = -1;
    for (int32 i = 0; i < delimiters.CharCount(); ++i) {
        PMString one;
        one.AppendW(delimiters.GetChar(i));
        const int32 at = text.IndexOfString(one, 0);
        if (at >= 0 && (first < 0 || at < first)) first = at;
    }
    return first;
}

// Cuts a working copy and assigns text after the last test, so kFalse leaves the caller's text
// unchanged. With start 3 and delimiter "_", "AB1234_x" has p = 2 and d = 6, which gives the four
// characters "1234".
bool16 TWTGUtils::getSubString(ITWTGPrefs* prefs, PMString& text) {
    if (!prefs) return kFalse;
    PMString w(text);

    int32 p = 0;
    if (prefs->GetUseSubStringStartIndex()) {
        p = prefs->GetSubStringStartIndex();
        if (p > 0) --p;  // the setting counts from 1
    }
    // A start just behind the last character is allowed and gives an empty text: with three
    // characters, start 4 passes as p = 3, while start 5 fails.
    if (p > w.CharCount()) return kFalse;

    if (prefs->GetUseSubStringDelimeter()) {
        const int32 d = getFirstIndexOfDelimeters(w, prefs->GetSubStringDelimeter(), p);
        if (d > p)
            w = GetSubstringSafe(w, p, d - p);
        else if (d == p || p > 0)
            w = GetSubstringSafe(w, 0, 0);
    } else if (p > 0) {
        w = p == text.CharCount() ? GetSubstringSafe(w, 0, 0) : GetSubstringSafe(w, p, w.CharCount());
    }

    // Measures the cut text, before the maximum is applied and without prefix or suffix.
    if (prefs->GetUseSubStringMinLength() && w.CharCount() < prefs->GetSubStringMinLength()) return kFalse;

    // A maximum of 0 empties the text, and a negative one has no effect.
    if (prefs->GetUseSubStringMaxLength()) {
        const int32 m = prefs->GetSubStringMaxLength();
        if (m == 0)
            w = GetSubstringSafe(w, 0, 0);
        else if (m > 0 && m < w.CharCount())
            w = GetSubstringSafe(w, 0, m);
    }

    // An empty result fails here too, for example after a maximum of 0.
    if (prefs->GetUseSubStringNumbersOnly() && !IsDigitString(w)) return kFalse;

    // Nothing fails from here on. An empty text gets neither prefix nor suffix, yet still counts
    // as success.
    text = w;
    if (prefs->GetUseSubStringPrefix() && !text.IsEmpty()) {
        PMString withPrefix = prefs->GetSubStringPrefix();
        withPrefix.Append(text);
        text = withPrefix;
    }
    if (prefs->GetUseSubStringSuffix() && !text.IsEmpty()) text.Append(prefs->GetSubStringSuffix());
    return kTrue;
}

// Turns "123" into "0123", then into the start character, the codes 34 and 56 for the pairs 01 and
// 23, and the stop character. No check digit is added, and output is set on success alone.
bool16 TWTGUtils::getBarcodeEncodedString(PMString digits, PMString& output) {
    // Only the digits 0 to 9 may index the table.
    if (!IsDigitString(digits)) return kFalse;

    // The symbology encodes digits in pairs, so an odd count gets a leading zero, which keeps the
    // numeric value.
    if (digits.CharCount() % 2 != 0) digits.Insert(PMString("0"), 0);
    PMString encoded;
    AppendFontChar(encoded, kI25Start);
    for (int32 i = 0; i + 1 < digits.CharCount(); i += 2)
        AppendFontChar(encoded, 10 * DigitValue(digits.GetChar(i)) + DigitValue(digits.GetChar(i + 1)));
    AppendFontChar(encoded, kI25Stop);
    output = encoded;
    return kTrue;
}
