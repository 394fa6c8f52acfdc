// Written barcode files judged by tools no one here wrote: Ghostscript
// renders them and measures their ink, ZBar reads the digits back.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "DocumentFixtures.h"
#include "ExternalTools.h"
#include "HostFixture.h"
#include "document/DocumentManager.h"
#include "document/IDocument.h"
#include "object/InterfacePtr.h"
#include "labelling/TWTGBarcodeUtils.h"
#include "labelling/TWTGI25BarcodeGenerator.h"
#include "ITWTGPrefs.h"
#include "TWTGUtils.h"

namespace {

struct RenderCase {
    const char* digits;
    bool checkDigit;
    double narrow;
    double ratio;
};

// GoogleTest finds this function by its name and argument type and uses it to describe the
// parameter in failure messages.
void PrintTo(const RenderCase& c, std::ostream* os) {
    *os << c.digits << (c.checkDigit ? " with check digit" : "") << ", narrow " << c.narrow << ", ratio " << c.ratio;
}

std::string Expected(const RenderCase& c) {
    if (!c.checkDigit) return c.digits;
    TWTGI25BarcodeGenerator gen{PMString(c.digits)};
    // The symbology codes digits in pairs. The digits of the cases are even in number, so a check
    // digit makes them odd and a leading zero evens them out: "12" becomes 0, 1, 2 and the check
    // digit, two pairs.
    return "0" + std::string(c.digits) + std::to_string(gen.getCheckDigit(PMString(c.digits)));
}

// Each symbol written as the labeller asks for it: through the barcode
// utility, with the labelled document's settings.
class I25BarcodeRender : public twtest::HostFixture, public ::testing::WithParamInterface<RenderCase> {
protected:
    void SetUp() override {
        // A missing tool ends SetUp here, before the host is set up, and GoogleTest then skips the
        // test body.
        ASSERT_TRUE(twtest::RenderToolsAvailable());
        twtest::HostFixture::SetUp();
    }
    std::string Write(const RenderCase& c) {
        IDocument* doc = twtest::NewDocument("Labelled");
        InterfacePtr<ITWTGPrefs> prefs(TWTGUtils::QueryPrefs(doc));
        EXPECT_TRUE(prefs);
        // EXPECT_TRUE does not leave the function, and ASSERT_TRUE cannot be used where a value is
        // returned. The empty path stops the test at its first assertion.
        if (!prefs) return std::string();
        prefs->setUseI25BarcodeCheckDigit(c.checkDigit);
        prefs->setBarcodeNarrowWidth(c.narrow);
        prefs->setBarcodeRatio(c.ratio);
        PMString path;
        EXPECT_TRUE(TWTGBarcodeUtils::writeBarcode(PMString(c.digits), 0, &path, doc));
        return path.GetUTF8String();
    }
    std::string Folder() const { return fOptions.fAppDataFolder; }
};

TEST_P(I25BarcodeRender, DecodesToItsDigitsWithItsInkInsideItsBox) {
    const RenderCase& c = GetParam();
    std::string eps = Write(c);
    ASSERT_FALSE(eps.empty());
    twtest::EPSBox box;
    ASSERT_TRUE(twtest::ReadBoundingBox(twtest::ReadTextFile(eps), &box));

    std::string png = Folder() + "/page.png";
    // 36 points leave a quiet zone of more than ten narrow bars even for the widest case, where
    // ten bars take 25 points.
    twtest::ToolRun render = twtest::RenderWithMargin(eps, box, png, 36);
    ASSERT_EQ(render.fStatus, 0) << render.fOutput;
    // Ghostscript runs with -q, so text here is a warning or an error although the exit status is
    // 0.
    EXPECT_EQ(render.fOutput, "");
    twtest::ToolRun decode = twtest::DecodeI25(png);
    EXPECT_EQ(decode.fStatus, 0) << decode.fOutput;
    // zbarimg ends each symbol with a newline, so the exact match also rules out a second symbol.
    EXPECT_EQ(decode.fOutput, Expected(c) + "\n");

    twtest::InkBox ink;
    twtest::ToolRun measure = twtest::MeasureInk(eps, box, &ink);
    ASSERT_EQ(measure.fStatus, 0) << measure.fOutput;
    EXPECT_TRUE(ink.fStacksBalanced) << measure.fOutput;
    // The bbox device rounds to its own grid by a few thousandths of a point.
    const double slack = 0.05;
    EXPECT_GE(ink.fLeft, box.fLeft - slack);
    EXPECT_GE(ink.fBottom, box.fBottom - slack);
    EXPECT_LE(ink.fRight, box.fRight + slack) << measure.fOutput;
    EXPECT_LE(ink.fTop, box.fTop + slack);
    // Ink as wide as the symbol and 45 points high, starting at x = 0.
    const double pairs = Expected(c).size() / 2.0;
    // The start takes 4 narrow widths, a pair has 4 wide and 6 narrow elements, and the stop is
    // one wide and two narrow. "12" at narrow 1 and ratio 2.5 gives 4 + 16 + 4.5 = 24.5 points.
    EXPECT_NEAR(ink.fRight, c.narrow * (4 + pairs * (4 * c.ratio + 6) + c.ratio + 2), 0.05);
    EXPECT_NEAR(ink.fLeft, 0, 0.05);
    EXPECT_NEAR(ink.fBottom, 0, 0.05);
    EXPECT_NEAR(ink.fTop, 45, 0.05);
}

// The cases span narrow widths from 0.75 to 2.5, ratios from 2 to 3 and one to eight pairs, with
// and without a check digit.
INSTANTIATE_TEST_SUITE_P(
    Symbols, I25BarcodeRender,
    ::testing::Values(RenderCase{"12", false, 1, 2.5}, RenderCase{"12", true, 1, 2.5}, RenderCase{"55", true, 1, 2.5},
                      RenderCase{"1234", true, 1, 2.5}, RenderCase{"00", false, 1, 3},
                      RenderCase{"123456", false, 0.75, 2.5}, RenderCase{"9876543210", true, 1.5, 2},
                      RenderCase{"0123456789", false, 2.5, 3}, RenderCase{"31", false, 2.5, 2.5},
                      RenderCase{"12345678901234", true, 1, 2.2}),
    [](const ::testing::TestParamInfo<RenderCase>& testCase) {
        // Test names may hold only letters, digits and underscores and must differ, so the numbers
        // are scaled to integers: d12_check_n100_r25. Rounding keeps a product just under a whole
        // number from losing one.
        const RenderCase& c = testCase.param;
        std::string name = std::string("d") + c.digits + (c.checkDigit ? "_check" : "") + "_n" +
                           std::to_string(static_cast<int>(std::lround(c.narrow * 100))) + "_r" +
                           std::to_string(static_cast<int>(std::lround(c.ratio * 10)));
        return name;
    });

}  // namespace
