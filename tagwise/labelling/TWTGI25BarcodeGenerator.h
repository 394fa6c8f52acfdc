#pragma once
// Interleaved 2 of 5: pairs of digits, the first carried by five bars, the
// second by the five spaces between them, between a start and a stop
// pattern. An element string holds one character per element, "0" narrow
// and "1" wide, beginning and ending with a bar.
#include "base/K2Vector.h"
#include "base/PMReal.h"
#include "base/PMString.h"
#include "TWTGBarcodeGenerator.h"

class IDocument;
class IEPSFileWriter;

class TWTGI25BarcodeGenerator : public TWTGBarcodeGenerator {
public:
    // The drawn bars are this high, in points; the labeller scales the placed graphic.
    static constexpr PMReal kBarHeight = 45;

    // The settings come from the document's preferences (nil: the front
    // document; with neither, writeBarcodeAIFile fails).
    explicit TWTGI25BarcodeGenerator(const PMString& digits, IDocument* document = nullptr);

    // An even, non-zero number of the ASCII digits 0 to 9.
    bool16 isBarcodeValid() override;
    bool16 writeBarcodeAIFile() override;

    // With the check digit the data become "0" + digits + check digit.
    PMString getEncodedString(int16 withCheckDigit);
    // Modulo 10 with weights 3 and 1, the rightmost digit weighted 3.
    int32 getCheckDigit(const PMString& digits);

    // One stroked vertical line per bar of the elements, from x = 0, every
    // element (space or bar) preceded by its width.
    static void drawElements(IEPSFileWriter* writer, const PMString& elements, PMReal narrow, PMReal wide);

private:
    PMString fNumber;
    PMString fStartPattern;
    PMString fStopPattern;
    K2Vector<PMString> fDigitPatterns;
    IDocument* fDocument;
};
