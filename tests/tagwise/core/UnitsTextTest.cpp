// Lengths in the user's units, and the text helpers.
#include <gtest/gtest.h>

#include <cmath>

#include "DocumentFixtures.h"
#include "PrefsTestSupport.h"
#include "units/IUnitPrefs.h"
#include "units/PreferenceUtils.h"

using namespace twtest;

namespace {
// Checks the text made from lengths in ruler units, and the small text helpers. Conversion takes
// points, picks the horizontal or vertical unit by its second argument, 1 or 0, and rounds up to
// thousandths before adding the unit's name. The unit tests need the host because units are
// preferences of a document or the session; the line break and substring tests run without it.
class UnitsTest : public HostFixture {};

PMString Text(const std::u16string& s) { return PMString(s); }
}  // namespace

TEST_F(UnitsTest, LengthsAreRoundedUpToThousandthsOfTheRulerUnit) {
    IDocument* doc = NewDocument();
    struct Case {
        double points;
        const char* text;
    };
    // Rounding goes up, not to nearest: 25.4001 becomes 25.401, and -10.0005 becomes -10 because
    // up means towards zero for negatives. The last entry is the smallest step above 108, which a
    // bare ceiling would turn into 108.001.
    const Case cases[] = {{25.4, "25.4 pt"}, {25.4001, "25.401 pt"}, {-10.0005, "-10 pt"}, {0, "0 pt"}, {3, "3 pt"},
                         // 72 pt at 150 % through a turned frame's matrix: noise in the last bit only.
                         {std::nextafter(108.0, 200.0), "108 pt"}};
    for (const Case& c : cases) EXPECT_EQ(TWTGUtils::ConvertPointsToUnits(c.points, 1, doc).GetUTF8String(), c.text);
    // Lengths of a damaged document: held at the ends of the range, no overflow.
    EXPECT_EQ(TWTGUtils::ConvertPointsToUnits(1e300, 1, doc).GetUTF8String(), "2147483.647 pt");
    // The limits are those of a signed 32-bit count of thousandths, -2147483648 to 2147483647.
    EXPECT_EQ(TWTGUtils::ConvertPointsToUnits(-1e300, 1, doc).GetUTF8String(), "-2147483.648 pt");
    EXPECT_EQ(TWTGUtils::ConvertPointsToUnits(std::nan(""), 1, doc).GetUTF8String(), "0 pt");

    InterfacePtr<IUnitPrefs> units(QueryPreferences<IUnitPrefs>(doc));
    ASSERT_TRUE(units);
    units->SetHorizontalUnitIndex(3);  // millimetres
    units->SetVerticalUnitIndex(2);    // inches
    // 72 points are one inch, which is 25.4 mm, so the same length tells the two axes apart.
    EXPECT_EQ(TWTGUtils::ConvertPointsToUnits(72, 1, doc).GetUTF8String(), "25.4 mm");
    EXPECT_EQ(TWTGUtils::ConvertPointsToUnits(72, 0, doc).GetUTF8String(), "1 in");
    EXPECT_EQ(TWTGUtils::ConvertPointsToUnits(72, 0, nullptr).GetUTF8String(), "72 pt") << "the session's units";
    units->SetHorizontalUnitIndex(99);
    EXPECT_TRUE(TWTGUtils::ConvertPointsToUnits(72, 1, doc).IsEmpty()) << "no such unit";
}

TEST_F(UnitsTest, MillimetresAndPoints) {
    PMReal pt = TWTGUtils::ConvertMillimetersToPoint(15);
    EXPECT_NEAR(pt, 42.519685, 1e-6);
    EXPECT_NEAR(TWTGUtils::ConvertPointToMillimeters(pt), 15, 1e-9);
}

TEST(TextHelpers, LineBreaks) {
    const PMString text = Text(u"a\r\nb");
    // Mode 0 turns both characters of the CR LF pair into spaces; mode 1 turns only the LF into
    // one. The length stays the same.
    EXPECT_EQ(TWTGUtils::RemoveCRLF(text, 0).GetUTF16(), u"a  b");
    EXPECT_EQ(TWTGUtils::RemoveCRLF(text, 1).GetUTF16(), u"a\r b");
    EXPECT_EQ(TWTGUtils::RemoveTrailingCRLF(Text(u"word\r\n\r")).GetUTF16(), u"word");
    EXPECT_EQ(TWTGUtils::RemoveTrailingCRLF(Text(u"a\rb")).GetUTF16(), u"a\rb");
    EXPECT_TRUE(TWTGUtils::RemoveTrailingCRLF(Text(u"\r\n")).IsEmpty());
    EXPECT_TRUE(TWTGUtils::RemoveTrailingCRLF(PMString()).IsEmpty());
    EXPECT_FALSE(TWTGUtils::RemoveTrailingCRLF(Text(u"x\r")).IsTranslatable());
}

TEST(TextHelpers, SubstringsNeverFail) {
    PMString s("IMG_4711.tif");
    EXPECT_EQ(TWTGUtils::GetSubstringSafe(s, 4, 4).GetUTF8String(), "4711");
    // A count reaching past the end is cut short: from index 9 only three characters remain. A
    // start beyond the end or below 0 gives an empty text.
    EXPECT_EQ(TWTGUtils::GetSubstringSafe(s, 9, 100).GetUTF8String(), "tif");
    EXPECT_TRUE(TWTGUtils::GetSubstringSafe(s, 20, 2).IsEmpty());
    EXPECT_TRUE(TWTGUtils::GetSubstringSafe(s, -1, 2).IsEmpty());
    EXPECT_FALSE(TWTGUtils::GetSubstringSafe(s, 0, 3).IsTranslatable());
    EXPECT_TRUE(TWTGUtils::GetFileName(nullptr).IsEmpty());
    EXPECT_EQ(TWTGUtils::convertFromInternalStyleName(PMString("Bold")).GetUTF8String(), "Bold");
}

TEST_F(UnitsTest, FileNameOfADocument) {
    IDocument* doc = twtest::NewDocument("Brochure.indd");
    EXPECT_EQ(TWTGUtils::GetFileName(doc).GetUTF8String(), "Brochure.indd");
}
