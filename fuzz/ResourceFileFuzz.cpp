// The plug-in resource file: read and check it, or refuse it with one message.
#include "FuzzHost.h"

#include "application/ResourceFile.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    host::PlugInResources res;
    std::string message;
    (void)host::ParsePlugInResources(twfuzz::Text(data, size), "fuzz.json", &res, &message);
    return 0;
}
