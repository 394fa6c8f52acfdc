// Saved session data, streamed into the session workspace (and so into the
// application preferences), then written again.
#include "FuzzHost.h"

#include "application/Host.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    twfuzz::StartHost();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    (void)host::Host::Get().ReadSessionDataBytes(twfuzz::Bytes(data, size), &error);
    return 0;
}
