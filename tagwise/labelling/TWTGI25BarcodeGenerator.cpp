/*
 * Turns a string of digits into a row of narrow and wide elements and strokes its bars through the
 * EPS writer. writeBarcodeAIFile checks the digits, reads the check digit, width and ratio
 * settings from the preferences, has getEncodedString build the element string and passes it to
 * drawElements. The writer is the one on the utilities object, so the caller must set its stream
 * beforehand and close it afterwards.
 */
#include "TWTGI25BarcodeGenerator.h"

#include "application/UtilsBoss.h"
#include "document/IDocument.h"
#include "object/InterfacePtr.h"
#include "IEPSFileWriter.h"
#include "ITWTGPrefs.h"
#include "TWTGFrontPrefs.h"
#include "TWTGTrace.h"
#include "TWTGUtils.h"

namespace {
const char* const kFile = "TWTGI25BarcodeGenerator";

bool16 IsDigit(PlatformChar c) { return c >= '0' && c <= '9'; }
}  // namespace

TWTGI25BarcodeGenerator::TWTGI25BarcodeGenerator(const PMString& digits, IDocument* document)
    : fNumber(digits), fStartPattern("0000"), fStopPattern("100"), fDocument(document) {
    for (const char* p : {"00110", "10001", "01001", "11000", "00101", "10100", "01100", "00011", "10010", "01010"})
        fDigitPatterns.Append(PMString(p));
}

bool16 TWTGI25BarcodeGenerator::isBarcodeValid() {
    // The length test comes first; the digits are a number of any length, as
    // Numbers only takes them.
    if (fNumber.CharCount() % 2 != 0) return kFalse;
    return TWTGUtils::IsDigitString(fNumber);
}

// Weights go by index from the left, so the rightmost digit gets weight 3 only when the count is
// even. For "1234", odd is 2 + 4 = 6 and even 1 + 3 = 4; the sum is 22 and the result 8. The outer
// modulo turns a 10 into 0.
int32 TWTGI25BarcodeGenerator::getCheckDigit(const PMString& digits) {
    int32 odd = 0;
    int32 even = 0;
    for (int32 i = 0; i < digits.CharCount(); ++i) {
        PlatformChar c = digits.GetChar(i);
        if (!IsDigit(c)) continue;
        if (i % 2 == 1)
            odd += c - '0';
        else
            even += c - '0';
    }
    int32 sum = 3 * odd + even;
    return (10 - sum % 10) % 10;
}

PMString TWTGI25BarcodeGenerator::getEncodedString(int16 withCheckDigit) {
    PMString s = fNumber;
    if (withCheckDigit) {
        // The leading zero keeps the count even with the check digit added.
        int32 check = getCheckDigit(fNumber);
        s = PMString("0") + fNumber;
        s.AppendNumber(check);
    }
    PMString result = fStartPattern;
    // A pair adds ten elements after the four of the start pattern, so pairs and stop pattern
    // alike begin on a bar. "12" interleaves 10001 and 01001 into 1001000011.
    for (int32 i = 0; i + 1 < s.CharCount(); i += 2) {
        PlatformChar a = s.GetChar(i);
        PlatformChar b = s.GetChar(i + 1);
        if (!IsDigit(a) || !IsDigit(b)) return PMString();
        const PMString& bars = fDigitPatterns[a - '0'];
        const PMString& spaces = fDigitPatterns[b - '0'];
        for (int32 k = 0; k < 5; ++k) {
            result.AppendW(bars.GetChar(k));
            result.AppendW(spaces.GetChar(k));
        }
    }
    result.Append(fStopPattern);
    return result;
}

void TWTGI25BarcodeGenerator::drawElements(IEPSFileWriter* writer, const PMString& elements, PMReal narrow,
                                           PMReal wide) {
    PMReal x = 0;
    bool bar = true;
    for (int32 i = 0; i < elements.CharCount(); ++i) {
        PMReal w = elements.GetChar(i) == '1' ? wide : narrow;
        writer->SetWidth(w);
        if (bar) {
            // A stroke spreads half its width to either side of its path, so the line runs along
            // the bar's middle. With narrow 1 and wide 3, "100" puts lines at 1.5 and 4.5.
            x += w / 2;
            writer->MoveTo(x, 0);
            writer->LineTo(x, kBarHeight);
            writer->Stroke();
            x += w / 2;
        } else {
            x += w;
        }
        bar = !bar;
    }
}

bool16 TWTGI25BarcodeGenerator::writeBarcodeAIFile() {
    if (!isBarcodeValid()) return kFalse;
    // The labelled document's settings, else the front document's; with no
    // document there is nothing to label and the drawing fails.
    IDocument* document = fDocument ? fDocument : twtg::FrontDocument();
    if (!document) {
        TW_FAIL(kFile);
        return kFalse;
    }
    InterfacePtr<ITWTGPrefs> prefs(TWTGUtils::QueryPrefs(document));
    if (!prefs) {
        TW_FAIL(kFile);
        return kFalse;
    }
    InterfacePtr<IEPSFileWriter> writer(static_cast<IEPSFileWriter*>(UtilsBoss::QueryUtils(IID_IEPSFILEWRITER)));
    if (!writer) {
        TW_FAIL(kFile);
        return kFalse;
    }
    PMString elements = getEncodedString(prefs->getUseI25BarcodeCheckDigit());
    PMReal narrow = prefs->getBarcodeNarrowWidth();
    drawElements(writer, elements, narrow, narrow * prefs->getBarcodeRatio());
    return kTrue;
}
