// The labelling job's actions file: read as the job reads it (JSON text,
// then the actions checked whole), accepted or refused with one message
// that names the file.
#include <cstdlib>

#include "ActionsFile.h"
#include "FuzzHost.h"
#include "json/JsonText.h"

namespace {
const char* const kFile = "fuzz-actions.json";
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    twfuzz::StartHost();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    nlohmann::json doc;
    std::vector<JobAction> actions;
    const bool read = host::ParseJsonText(twfuzz::Text(data, size), kFile, &doc, &error) &&
                      ParseActions(doc, kFile, &actions, &error);
    // A refusal always says where; an accepted file says nothing.
    if (read != error.empty() || (!read && error.rfind(kFile, 0) != 0)) std::abort();
    return 0;
}
