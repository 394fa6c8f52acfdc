#pragma once
// Base of the barcode generators: whether the input can be encoded, and the
// drawing of the symbol through the EPS writer.
#include "base/HostTypes.h"

class TWTGBarcodeGenerator {
public:
    virtual ~TWTGBarcodeGenerator() = default;
    virtual bool16 isBarcodeValid() = 0;
    // Draws into the writer's current stream; false when it could not.
    virtual bool16 writeBarcodeAIFile() = 0;
};
