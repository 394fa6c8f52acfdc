// The host program's --ui script: its lines carried out as the program
// carries them out, on the example catalogue brought to the front, through
// the headless user interface; a script runs whole or stops at its first bad
// line with one message. Between inputs the documents are closed, the
// plug-in's panels and menu components let go of, and the alert and save
// answers forgotten (a dialog
// answer a script registered for a dialog that never opened stays, as it
// would for the user's next action). Saves go to the harness's own scratch
// folder, removed when the process ends.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "FuzzHost.h"
#include "UIScript.h"
#include "application/Host.h"
#include "application/ResourceFile.h"
#include "document/DocumentManager.h"
#include "files/InputFile.h"
#include "json/DocumentJson.h"
#include "json/JsonText.h"
#include "ui/CAlert.h"
#include "ui/AlertRecorder.h"
#include "ui/SDKFileSaveChooser.h"
#include "ui/SaveChooserDriver.h"
#include "ui/driver/UIDriver.h"

namespace host::ui {
// The menu actions' components, made on first use (ui/actions/ActionHost.cpp);
// the host lets go of them when it stops, this harness after each input.
void ReleaseActionComponents();
}  // namespace host::ui

namespace {
std::string gScratch;
std::string gCatalogue;  // the sample's description
FILE* gNull = nullptr;
std::vector<WidgetID> gPanels;

// At exit the host stops, letting go of what its user interface keeps (made
// dialogs, panels), then the scratch folder goes. The host's containers are
// made on first use, so this is registered again after each input: the last
// registration runs before any container made earlier is destroyed.
void EndRun() {
    host::Host::Get().Shutdown();
    std::error_code ec;
    if (!gScratch.empty()) std::filesystem::remove_all(gScratch, ec);
}
int32 gEndRegistrations = 0;
constexpr int32 kMaxEndRegistrations = 100000;  // a long run's later inputs rarely make a first container

// Every save answer names one file of the scratch folder.
std::string Confined(const std::string& line) {
    size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos || line.compare(at, 5, "save ") != 0) return line;
    return line.substr(0, at) + "save " + gScratch + "/saved";
}

// The panels of the plug-in's resource file, closed after each input.
std::vector<WidgetID> PanelsOfThePlugIn() {
    std::vector<WidgetID> panels;
    const std::string path = TW_PLUGIN_DIR "/Tagwise.framework/Resources/Tagwise.json";
    std::string text, error;
    nlohmann::json res;
    if (!host::ReadInputFile(path, host::kResourceFileInput, &text, &error) ||
        !host::ParseJsonText(text, path, &res, &error))
        return panels;
    for (const auto& p : res.value("panels", nlohmann::json::array())) {
        uint32 id = 0;
        if (p.is_object() && p.contains("widget") && host::ParseResourceID(p["widget"], &id)) panels.push_back(id);
    }
    return panels;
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
    gNull = std::fopen("/dev/null", "w");
    if (!gNull) std::abort();
    twfuzz::WorkInCheckout(TW_SOURCE_DIR);
    twfuzz::StartHost();
    std::string error;
    if (!host::ReadInputFile(std::string(twfuzz::kSampleFolder) + "/catalogue.json", host::kJsonDocumentInput, &gCatalogue, &error))
        std::abort();
    gPanels = PanelsOfThePlugIn();
    if (gPanels.empty()) std::abort();
    std::atexit(EndRun);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    IDocument* doc = host::LoadDocumentJsonText(gCatalogue, "catalogue.json", twfuzz::kSampleFolder, &error);
    if (!doc) std::abort();
    host::ui::BringToFront(doc);

    std::vector<std::string> lines;
    std::istringstream in(twfuzz::Text(data, size));
    for (std::string line; std::getline(in, line);) lines.push_back(Confined(line));
    const bool ran = RunUIScript(lines, gNull, &error);
    // A script that stops says why; one that runs says nothing.
    if (ran != error.empty()) std::abort();

    host::DocumentManager::Get().CloseAll();
    for (WidgetID panel : gPanels) host::ui::ClosePanel(panel);
    host::ui::ReleaseActionComponents();
    host::AlertRecorder::Clear();
    host::SaveChooserDriver::Clear();
    if (gEndRegistrations < kMaxEndRegistrations && std::atexit(EndRun) == 0) ++gEndRegistrations;
    return 0;
}
