// The labelling job's picture path on a JSON description: build the
// document with its images from the sample's folder, switch labelling on
// with inline barcodes, draw every spread, save it and reopen what was saved.
// Each step either succeeds or refuses with a message; the saved document
// always reopens.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "ActionRunner.h"
#include "ActionsFile.h"
#include "FuzzHost.h"
#include "application/Host.h"
#include "SpreadPicture.h"
#include "document/DocumentManager.h"
#include "document/IDocument.h"
#include "json/DocumentJson.h"
#include "layout/ISpreadList.h"
#include "object/InterfacePtr.h"

namespace fs = std::filesystem;

namespace {
// The sample actions' first steps: inline barcodes made from the file names' digits.
const char* const kBarcodes = R"({ "actions": [
    { "click": "0x9A700 + 5" },
    { "dialog": [ { "click": "0x9A700 + 9" }, { "type": "0x9A700 + 14", "text": "6" },
                  { "click": "0x9A700 + 10" }, { "type": "0x9A700 + 15", "text": "." },
                  { "click": "0x9A700 + 11" }, { "click": "0x9A700 + 80" } ], "end": "ok" },
    { "click": "0x9A700 + 6" } ] })";
// A large description is not drawn whole: the first spreads show the path.
constexpr int32 kMaxSpreads = 4;

// A folder of this process's own for the pictures and the saved document, removed at exit.
struct Work {
    Work() {
        std::string pattern = (fs::temp_directory_path() / "twfuzz-pictures-XXXXXX").string();
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        if (!::mkdtemp(name.data())) std::abort();
        fPath = name.data();
    }
    ~Work() {
        std::error_code ec;
        fs::remove_all(fPath, ec);
    }
    std::string fPath;
};

std::vector<JobAction>& Barcodes() {
    static std::vector<JobAction> actions = [] {
        std::vector<JobAction> a;
        std::string error;
        if (!ParseActions(nlohmann::json::parse(kBarcodes), "barcodes", &a, &error)) std::abort();
        return a;
    }();
    return actions;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    twfuzz::WorkInCheckout(TW_SOURCE_DIR);
    twfuzz::StartHost();
    Barcodes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Work work;
    host::DocumentManager& dm = host::DocumentManager::Get();
    std::string error;
    IDocument* doc = host::LoadDocumentJsonText(twfuzz::Text(data, size), "fuzz.json", twfuzz::kSampleFolder, &error);
    if (!doc) return 0;
    if (ActionRunner::SwitchLabellingOn(doc, &error)) {
        ActionRunner runner(doc, "barcodes");
        runner.Run(Barcodes(), &error);
    }
    // The actions may have closed it.
    const auto& open = dm.Documents();
    if (std::find(open.begin(), open.end(), doc) == open.end()) return 0;
    InterfacePtr<ISpreadList> spreads(doc, UseDefaultIID());
    int32 count = spreads ? std::min(spreads->GetSpreadCount(), kMaxSpreads) : 0;
    {
        std::string graphics = work.fPath + "/graphics";
        fs::create_directories(graphics);
        SpreadPictures pictures(doc, graphics);
        for (int32 s = 0; s < count; ++s) {
            std::string svg = work.fPath + "/spread.svg";
            if (!pictures.Write(s, svg, &error)) {
                std::fprintf(stderr, "fuzz: spread %d of %d not drawn: %s\n", s + 1, count, error.c_str());
                std::abort();
            }
        }
        pictures.TakeWarnings();
    }
    std::string saved = work.fPath + "/fuzz.twdoc";
    if (!dm.SaveAs(doc, saved, &error)) {
        std::fprintf(stderr, "fuzz: not saved: %s\n", error.c_str());
        std::abort();
    }
    dm.Close(doc);
    std::string warning;
    IDocument* again = dm.Open(saved, &error, &warning);
    if (!again) {
        std::fprintf(stderr, "fuzz: the saved document does not reopen: %s\n", error.c_str());
        std::abort();
    }
    dm.Close(again);
    // The panel and its dialogs stay with the host until it shuts down: at
    // exit, before the statics that hold them (made by the first input) go.
    static bool shutdownAtExit = (std::atexit([] { host::Host::Get().Shutdown(); }), true);
    (void)shutdownAtExit;
    return 0;
}
