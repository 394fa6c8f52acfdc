// The first bytes of an image file: pixel size and resolution, or nothing.
#include "FuzzHost.h"

#include "links/ImageFileInfo.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)host::ReadImageFileInfoBytes(twfuzz::Bytes(data, size));
    return 0;
}
