// Digit strings as text in the Interleaved 2 of 5 barcode font.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TWTGUtils.h"

namespace {

std::vector<uint16> Codes(const PMString& s) {
    std::vector<uint16> v;
    for (int32 i = 0; i < s.CharCount(); ++i) v.push_back(s.GetChar(i));
    return v;
}

// The font's character of one digit pair, by the table's rule.
uint16 PairCode(int32 pair) {
    if (pair <= 89) return static_cast<uint16>(33 + pair);
    if (pair <= 91) return static_cast<uint16>(0xB6 + pair - 90);
    return static_cast<uint16>(0xC4 + pair - 92);
}

struct Case {
    const char* digits;
    std::vector<uint16> codes;
};

const Case kEncoded[] = {
    {"123", {0xAB, 34, 56, 0xAC}},      // read as 01 23
    {"9999", {0xAB, 0xCB, 0xCB, 0xAC}},
    {"00", {0xAB, 33, 0xAC}},
    {"89", {0xAB, 'z', 0xAC}},
    {"9091", {0xAB, 0xB6, 0xB7, 0xAC}},
    {"92", {0xAB, 0xC4, 0xAC}},
    {"7", {0xAB, 40, 0xAC}},
    // Beyond 32 bits as a number.
    {"98765432101234", {0xAB, 0xCA, 109, 87, 65, 43, 45, 67, 0xAC}},
};

TEST(BarcodeFont, EncodesDigitPairsBetweenStartAndStop) {
    for (const Case& c : kEncoded) {
        PMString out("old");
        EXPECT_EQ(TWTGUtils::getBarcodeEncodedString(PMString(c.digits), out), kTrue) << c.digits;
        EXPECT_EQ(Codes(out), c.codes) << c.digits;
    }
}

TEST(BarcodeFont, EveryPairHasItsCharacter) {
    for (int32 pair = 0; pair < 100; ++pair) {
        std::string d = (pair < 10 ? "0" : "") + std::to_string(pair);
        PMString out;
        ASSERT_EQ(TWTGUtils::getBarcodeEncodedString(PMString(d), out), kTrue);
        EXPECT_EQ(Codes(out), (std::vector<uint16>{0xAB, PairCode(pair), 0xAC})) << d;
    }
}

// Anything but the digits 0 to 9 is refused and leaves the output alone; a
// sign passes the whole-string number test and must still not reach the table.
TEST(BarcodeFont, RefusesAnythingButAsciiDigits) {
    for (const char* bad : {"", "12a", "+12", "-12", "-1", "+", "1 2", "\xEF\xBC\x91\xEF\xBC\x92" /* full-width 12 */}) {
        PMString out("unchanged");
        EXPECT_EQ(TWTGUtils::getBarcodeEncodedString(PMString(bad), out), kFalse) << bad;
        EXPECT_EQ(out.GetUTF8String(), "unchanged") << bad;
    }
}

}  // namespace
