// A JSON document description: build the document, or refuse it with one message.
#include "FuzzHost.h"

#include "document/DocumentManager.h"
#include "json/DocumentJson.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    twfuzz::StartHost();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    // Images resolve under a folder that does not exist: links are missing.
    IDocument* doc = host::LoadDocumentJsonText(twfuzz::Text(data, size), "fuzz.json", "/nonexistent-fuzz", &error);
    if (doc) host::DocumentManager::Get().Close(doc);
    return 0;
}
