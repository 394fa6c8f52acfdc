// The Interleaved 2 of 5 symbol: validity, check digit, element string and
// the bars drawn from it.
#include <gtest/gtest.h>

#include "DrawingReader.h"
#include "EPSTestWriting.h"
#include "labelling/EPSFileWriter.h"
#include "labelling/TWTGI25BarcodeGenerator.h"

namespace {

// Follows the barcode generator from digits to drawn bars: which digits are accepted, the check
// digit, the element string, and the strokes made from it. In the element string 0 is a narrow and
// 1 a wide element, and bars and spaces alternate, beginning with a bar. The drawing tests pass
// that string to drawElements with an EPS writer and read the resulting text back as bars, so they
// check positions and widths as written out.
TEST(I25Barcode, ValidDigitsAreAnEvenNumberOfAsciiDigits) {
    struct Case {
        const char* digits;
        bool valid;
    };
    const Case cases[] = {
        {"12", true},
        {"00", true},
        // Beyond 32 bits as a number, still a symbol.
        {"12345678901234567890", true},
        {"", false},
        {"123", false},
        {"12a4", false},
        {"-1", false},
        {"+123", false},
        {" 12 ", false},
        {"1/..", false},
        {"\xD9\xA3\xD9\xA4", false},  // Arabic-Indic three and four
    };
    for (const Case& c : cases) {
        TWTGI25BarcodeGenerator gen{PMString(c.digits)};
        EXPECT_EQ(gen.isBarcodeValid() != 0, c.valid) << '"' << c.digits << '"';
    }
}

TEST(I25Barcode, CheckDigitWeighsTheRightmostDigitThree) {
    struct Case {
        const char* digits;
        int32 check;
        const char* encoded;  // the digits the symbol carries with the check digit
    };
    // Weights run 3, 1, 3, 1 from the right, and the check digit fills the sum up to a multiple of
    // ten: 1937 gives 21 + 3 + 27 + 1 = 52, so 8. For 55 the sum is 20 and the digit is 0, not 10.
    // The added digit makes the count odd, so a zero goes in front: 12 becomes 0123.
    const Case cases[] = {{"12", 3, "0123"}, {"55", 0, "0550"}, {"1234", 8, "012348"}, {"1937", 8, "019378"},
                          {"00", 0, "0000"}};
    for (const Case& c : cases) {
        TWTGI25BarcodeGenerator gen{PMString(c.digits)};
        EXPECT_EQ(gen.getCheckDigit(PMString(c.digits)), c.check) << c.digits;
        TWTGI25BarcodeGenerator plain{PMString(c.encoded)};
        EXPECT_EQ(gen.getEncodedString(kTrue), plain.getEncodedString(kFalse)) << c.digits;
    }
}

TEST(I25Barcode, ElementStringInterleavesBarsAndSpaces) {
    TWTGI25BarcodeGenerator gen{PMString("12")};
    // Start 0000, then 1 as bars (10001) woven with 2 as spaces (01001) into 1001000011, then stop
    // 100.
    EXPECT_EQ(gen.getEncodedString(kFalse), PMString("00001001000011100"));
    // 0123: start, pair 01, pair 23, stop.
    EXPECT_EQ(gen.getEncodedString(kTrue), PMString("0000" "0100101001" "0111000010" "100"));

    // Every digit pattern has five elements, two of them wide.
    for (int d = 0; d <= 9; ++d) {
        // The first digit of a pair sets the bars and the second the spaces, so d is read from the
        // bars alone.
        std::string pair = std::to_string(d) + "0";
        PMString e = TWTGI25BarcodeGenerator(PMString(pair)).getEncodedString(kFalse);
        ASSERT_EQ(e.CharCount(), 4 + 10 + 3);
        int wideBars = 0;
        // Starts after the four start elements and steps by two to skip the spaces.
        for (int k = 4; k < 14; k += 2) wideBars += e.GetChar(k) == '1';
        EXPECT_EQ(wideBars, 2) << d;
    }
}

TEST(I25Barcode, BarsAreCentredInTheirElements) {
    EPSFileWriter writer(nullptr);
    TWTGI25BarcodeGenerator gen{PMString("12")};
    std::string eps = twtest::WriteEPS(&writer, [&](IEPSFileWriter* w) {
        TWTGI25BarcodeGenerator::drawElements(w, gen.getEncodedString(kFalse), 1, 2.5);
    });
    twtest::Drawing drawing;
    ASSERT_TRUE(twtest::ReadDrawing(eps, &drawing));
    // A bar's x is its left edge plus half its width: the third bar starts at 4 and is 2.5 wide,
    // so 5.25.
    const double centres[] = {0.5, 2.5, 5.25, 8, 11.5, 13.5, 16.25, 21.25, 24};
    const double widths[] = {1, 1, 2.5, 1, 1, 1, 2.5, 2.5, 1};
    ASSERT_EQ(drawing.fBars.size(), 9u);
    for (size_t i = 0; i < 9; ++i) {
        EXPECT_DOUBLE_EQ(drawing.fBars[i].fX, centres[i]) << i;
        EXPECT_DOUBLE_EQ(drawing.fBars[i].fWidth, widths[i]) << i;
    }
    // Spaces set their width too.
    EXPECT_EQ(drawing.fWidthOperators, 17);
    EXPECT_NE(drawing.fText.find("2.5 w 5.25 0 m 5.25 45 L  S\n"), std::string::npos) << drawing.fText;
}

TEST(I25Barcode, TotalWidthFollowsNarrowWidthAndRatio) {
    struct Case {
        const char* digits;
        bool check;
        double narrow, ratio;
    };
    const Case cases[] = {{"12", false, 1, 2.5}, {"12", true, 1, 2.5}, {"1234", true, 0.75, 3}, {"987654", false, 2.5, 2}};
    for (const Case& c : cases) {
        EPSFileWriter writer(nullptr);
        TWTGI25BarcodeGenerator gen{PMString(c.digits)};
        std::string eps = twtest::WriteEPS(&writer, [&](IEPSFileWriter* w) {
            TWTGI25BarcodeGenerator::drawElements(w, gen.getEncodedString(c.check), c.narrow, c.narrow * c.ratio);
        });
        twtest::Drawing drawing;
        ASSERT_TRUE(twtest::ReadDrawing(eps, &drawing));
        // The check digit and its leading zero add two digits, which is one more pair.
        double pairs = (std::string(c.digits).size() + (c.check ? 2 : 0)) / 2.0;
        // A pair has four wide and six narrow elements, the start four narrow, the stop one wide
        // and two narrow. For 12 at width 1 and ratio 2.5 that is 4 + 16 + 2.5 + 2 = 24.5.
        double total = c.narrow * (4 + pairs * (4 * c.ratio + 6) + c.ratio + 2);
        const twtest::Bar& last = drawing.fBars.back();
        // The symbol ends with a bar, so that bar's right edge is the total width.
        EXPECT_NEAR(last.fX + last.fWidth / 2, total, 1e-9) << c.digits;
        // Five bars per pair, plus two in the start and two in the stop.
        EXPECT_EQ(drawing.fBars.size(), static_cast<size_t>(pairs * 5 + 4)) << c.digits;
    }
}

}  // namespace
