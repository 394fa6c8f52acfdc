#pragma once
// Writes barcode graphics as EPS files for the labeller to place.
#include "base/PMString.h"
#include "files/IDFile.h"

class IDocument;
class TWTGBarcodeGenerator;

class TWTGBarcodeUtils {
public:
    // The only kind of symbol.
    enum { kI25Barcode = 0 };

    // Writes the barcode of the digits to "i25_" + digits + ".ai" in the
    // application data folder and stores the file's path in *path. The
    // settings come from the preferences of the labelled document (nil: the
    // front document; with neither, the drawing fails). False, with *path
    // unchanged, when the digits are not an even number of ASCII digits (then
    // no file is touched), the type is unknown or the file could not be
    // written (then no file of the name is left).
    static bool16 writeBarcode(const PMString& digits, int32 type, PMString* path, IDocument* document = nullptr);

    // Lets the generator draw into the file through the EPS writer; true when
    // both the drawing and the write succeeded, otherwise the file is deleted.
    static bool16 writeBarcodeToFile(TWTGBarcodeGenerator* generator, const IDFile& file);
};
