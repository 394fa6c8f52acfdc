// The host program's --ui script: its lines carried out as the program
// carries them out, on the example catalogue brought to the front, through
// the headless user interface. Each input runs in a host started afresh (no
// panel, answer or document of one input is left for the next); a script
// runs whole or stops at its first bad line with one message. Saves go to
// the harness's own scratch folder, removed when the process ends.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "FuzzHost.h"
#include "UIScript.h"
#include "application/Host.h"
#include "document/DocumentManager.h"
#include "json/DocumentJson.h"
#include "ui/driver/UIDriver.h"

namespace {
std::string gScratch;
FILE* gNull = nullptr;

void RemoveScratch() {
    std::error_code ec;
    if (!gScratch.empty()) std::filesystem::remove_all(gScratch, ec);
}

// Every save answer names one file of the scratch folder.
std::string Confined(const std::string& line) {
    size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos || line.compare(at, 5, "save ") != 0) return line;
    return line.substr(0, at) + "save " + gScratch + "/saved";
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::error_code ec;
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "twfuzz-ui-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        std::fprintf(stderr, "fuzz: no scratch folder\n");
        std::abort();
    }
    gScratch = pattern;
    std::atexit(RemoveScratch);
    gNull = std::fopen("/dev/null", "w");
    if (!gNull) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    host::HostOptions options;
    options.fWithTWAdmin = false;
    options.fRecoveryFolder = gScratch + "/Recovery";
    options.fAppDataFolder = gScratch + "/Application Data";
    host::Host& h = host::Host::Get();
    if (h.Start(options) != kSuccess) std::abort();
    std::vector<std::string> messages;
    h.LoadPlugInsFrom(TW_PLUGIN_DIR, &messages);
    if (!messages.empty() || h.CreateSessionWorkspace() != kSuccess) std::abort();

    std::string error;
    IDocument* doc = host::LoadDocumentJson(TW_SOURCE_DIR "/examples/catalogue/catalogue.json", &error);
    if (!doc) std::abort();
    host::ui::BringToFront(doc);

    std::vector<std::string> lines;
    std::istringstream in(twfuzz::Text(data, size));
    for (std::string line; std::getline(in, line);) lines.push_back(Confined(line));
    const bool ran = RunUIScript(lines, gNull, &error);
    // A script that stops says why; one that runs says nothing.
    if (ran != error.empty()) std::abort();
    h.Shutdown();
    return 0;
}
