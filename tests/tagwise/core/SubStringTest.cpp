// Cutting the substring out of a file name by the substring settings.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "TWTGPrefs.h"
#include "TWTGUtils.h"

namespace {

// Runs a file name through the substring settings and checks both the verdict and the text left
// behind. Apply turns one row's optional settings into the switches and values of a TWTGPrefs
// object, and getSubString then works on the text in place. The rows show that the start and
// delimiter cuts come before the minimum test, the maximum cut after it, and the digit test before
// prefix and suffix are added. The preferences object is built directly, without the host.
struct Settings {
    std::optional<int32> start;
    std::optional<std::string> delimiters;
    std::optional<int32> minLength;
    std::optional<int32> maxLength;
    bool numbersOnly = false;
    std::optional<std::string> prefix;
    std::optional<std::string> suffix;
};

struct Case {
    const char* name;
    const char* text;
    Settings settings;
    bool accepted;
    const char* result;  // the text afterwards (unchanged on rejection)
};

// An unset optional switches its setting off and also writes 0 or an empty text, so the row alone
// decides the outcome and no default value of the preferences takes part.
void Apply(const Settings& s, TWTGPrefs& p) {
    p.SetUseSubStringStartIndex(s.start.has_value());
    p.SetSubStringStartIndex(s.start.value_or(0));
    p.SetUseSubStringDelimeter(s.delimiters.has_value());
    p.SetSubStringDelimeter(PMString(s.delimiters.value_or("")));
    p.SetUseSubStringMinLength(s.minLength.has_value());
    p.SetSubStringMinLength(s.minLength.value_or(0));
    p.SetUseSubStringMaxLength(s.maxLength.has_value());
    p.SetSubStringMaxLength(s.maxLength.value_or(0));
    p.SetUseSubStringNumbersOnly(s.numbersOnly);
    p.SetUseSubStringPrefix(s.prefix.has_value());
    p.SetSubStringPrefix(PMString(s.prefix.value_or("")));
    p.SetUseSubStringSuffix(s.suffix.has_value());
    p.SetSubStringSuffix(PMString(s.suffix.value_or("")));
}

Settings Start(int32 i) {
    Settings s;
    s.start = i;
    return s;
}
Settings Delims(const char* d, std::optional<int32> start = std::nullopt) {
    Settings s;
    s.delimiters = d;
    s.start = start;
    return s;
}

// Positions count from 1. In the 12-character IMG_4711.tif the underscore is at 4 and the dot at
// 9. Start 5 with the dot keeps positions 5 to 8, 4711; start 5 with both delimiters finds the
// underscore first, which lies before the start, so the piece is empty yet accepted. Start 13 also
// gives an empty piece, while 14 is rejected. A delimiter that does not occur keeps the whole name
// without a start, but gives an empty piece with start 2.
const Case kCases[] = {
    {"nothing on keeps the name", "IMG_4711.tif", {}, true, "IMG_4711.tif"},
    {"start 3", "IMG_4711.tif", Start(3), true, "G_4711.tif"},
    {"start at the last character", "IMG_4711.tif", Start(12), true, "f"},
    {"start just past the end", "IMG_4711.tif", Start(13), true, ""},
    {"start beyond the end rejects", "IMG_4711.tif", Start(14), false, "IMG_4711.tif"},
    {"start 0 counts as the first", "IMG_4711.tif", Start(0), true, "IMG_4711.tif"},
    {"delimiters cut before the first", "IMG_4711.tif", Delims("_."), true, "IMG"},
    {"delimiter before the start", "IMG_4711.tif", Delims("_.", 5), true, ""},
    {"start on the delimiter", "IMG_4711.tif", Delims("_.", 4), true, ""},
    {"delimiter after the start", "IMG_4711.tif", Delims(".", 5), true, "4711"},
    {"missing delimiter keeps the name", "IMG_4711.tif", Delims("#"), true, "IMG_4711.tif"},
    {"missing delimiter with a start", "IMG_4711.tif", Delims("#", 2), true, ""},
    {"maximum 0", "IMG_4711.tif", [] { Settings s; s.maxLength = 0; return s; }(), true, ""},
    {"maximum 3", "IMG_4711.tif", [] { Settings s; s.maxLength = 3; return s; }(), true, "IMG"},
    {"negative maximum changes nothing", "IMG_4711.tif", [] { Settings s; s.maxLength = -1; return s; }(), true,
     "IMG_4711.tif"},
    {"minimum tested before the maximum cut", "IMG_4711.tif",
     [] { Settings s; s.delimiters = "_"; s.minLength = 5; return s; }(), false, "IMG_4711.tif"},
    {"minimum met", "IMG_4711.tif", [] { Settings s; s.minLength = 12; s.maxLength = 3; return s; }(), true, "IMG"},
    {"prefix and suffix on a piece", "IMG_471.tif",
     [] { Settings s; s.start = 5; s.delimiters = "."; s.prefix = "P"; s.suffix = "S"; return s; }(), true, "P471S"},
    {"no prefix or suffix on an empty piece", "IMG_4711.tif",
     [] { Settings s; s.maxLength = 0; s.prefix = "P"; s.suffix = "S"; return s; }(), true, ""},
    {"numbers only accepts 471", "IMG_471.tif",
     [] { Settings s; s.start = 5; s.delimiters = "."; s.numbersOnly = true; return s; }(), true, "471"},
    {"numbers only rejects 47a", "IMG_47a.tif",
     [] { Settings s; s.start = 5; s.delimiters = "."; s.numbersOnly = true; return s; }(), false, "IMG_47a.tif"},
    // A number of any length, in ASCII digits only.
    {"numbers only accepts a piece beyond 32 bits", "sofa-98765432101234.jpg",
     [] { Settings s; s.start = 6; s.delimiters = "."; s.numbersOnly = true; return s; }(), true, "98765432101234"},
    {"numbers only rejects a sign", "IMG_-471.tif",
     [] { Settings s; s.start = 5; s.delimiters = "."; s.numbersOnly = true; return s; }(), false, "IMG_-471.tif"},
    {"numbers tested before the prefix", "IMG_471.tif",
     [] { Settings s; s.start = 5; s.delimiters = "."; s.numbersOnly = true; s.prefix = "P"; return s; }(), true,
     "P471"},
};

class SubString : public ::testing::TestWithParam<Case> {};

TEST_P(SubString, FollowsTheSettings) {
    const Case& c = GetParam();
    TWTGPrefs prefs(nullptr);
    Apply(c.settings, prefs);
    PMString text(c.text);
    // The text is both input and output, so the second check matters on rejection too: the name
    // has to come back unchanged.
    EXPECT_EQ(TWTGUtils::getSubString(&prefs, text), c.accepted ? kTrue : kFalse);
    EXPECT_EQ(text.GetUTF8String(), c.result);
}

INSTANTIATE_TEST_SUITE_P(Cases, SubString, ::testing::ValuesIn(kCases), [](const auto& testCase) {
    std::string n = testCase.param.name;
    // GoogleTest accepts only letters, digits and underscores in these names, so "start 3" becomes
    // "start_3". Two rows whose names become equal this way would clash. The cast is needed
    // because isalnum is undefined for negative char values.
    for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

TEST(SubStringDelimiters, SmallestPositionOfAnyCharacter) {
    // Indices here count from 0: the dot is at 1 and the underscore at 3, and 1 wins although the
    // underscore comes first in the delimiter list.
    EXPECT_EQ(TWTGUtils::getFirstIndexOfDelimeters(PMString("a.b_c"), PMString("_."), 3), 1);
    EXPECT_EQ(TWTGUtils::getFirstIndexOfDelimeters(PMString("a.b_c"), PMString("#"), 0), -1);
    EXPECT_EQ(TWTGUtils::getFirstIndexOfDelimeters(PMString("a.b_c"), PMString(""), 0), -1);
}

}  // namespace
