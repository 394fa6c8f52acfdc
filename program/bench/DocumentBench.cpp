// A large document: 1,000 pages with 10,000 linked images built, saved and
// reopened, and 10,000 small stories composed. Reports time per item and the
// peak memory of the process.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "BenchImages.h"
#include "BenchSteps.h"
#include "application/Host.h"
#include "document/DocumentManager.h"
#include "document/IDocument.h"
#include "layout/ILayerList.h"
#include "layout/ISpread.h"
#include "layout/LayoutBuilder.h"
#include "layout/StoryHooks.h"
#include "object/IDataBase.h"
#include "object/InterfacePtr.h"

namespace {
// TW_BENCH_SMOKE set: a hundredth of the size, for a quick run in the tests.
int Scaled(int n) {
    // The static local is initialised on the first call, so the environment is read once, and the
    // call is already valid while the constants below are being initialised before main.
    static const bool smoke = std::getenv("TW_BENCH_SMOKE") != nullptr;
    // With the variable set, 1,000 pages become 10 and 10,000 stories become 100.
    return smoke ? n / 100 : n;
}
// Keep this even: documents are built as kPages / 2 spreads of two pages, and Report counts kPages
// * kImagesPerPage images.
const int kPages = Scaled(1000);
constexpr int kImagesPerPage = 10;
const int kStories = Scaled(10000);

double PeakMemoryMB() {
    struct rusage u;
    getrusage(RUSAGE_SELF, &u);
    // The figure is the highest the process has reached so far and never falls, so a benchmark
    // also shows the peak of those run before it.
    return u.ru_maxrss / 1024.0;  // kilobytes on Linux
}

std::string Folder() {
    static const std::string folder = BenchImageFolder("tw-bench");
    return folder;
}

void StartHost() {
    static bool started = false;
    // Each benchmark calls this first. The flag is set only after both steps succeed, since Must
    // ends the program on a failure.
    if (started) return;
    Must(host::Host::Get().Start(), "starting the host");
    Must(host::Host::Get().CreateSessionWorkspace(), "making the session workspace");
    started = true;
}

// 500 spreads of two pages, ten linked images per page on one layer.
IDocument* BuildLinkedDocument() {
    IDocument* doc = host::DocumentManager::Get().NewDocument("Bench", false, false);
    IDataBase* db = doc->GetDocumentDataBase();
    UID layer = host::layout::NewLayer(doc, PMString("Pictures"));
    std::string folder = Folder();
    for (int s = 0; s < kPages / 2; ++s) {
        UID spread = host::layout::NewSpread(doc);
        host::layout::NewPage(db, spread, 612, 792);
        host::layout::NewPage(db, spread, 612, 792);
        InterfacePtr<ISpread> sp(db, spread, UseDefaultIID());
        // Frames are placed under the spread's own counterpart of the document layer, so this is
        // looked up again for each spread.
        UID sl = sp->GetLayerUID(layer);
        for (int i = 0; i < 2 * kImagesPerPage; ++i) {
            // Integer division picks the page, then the row, in five columns by two rows. For i =
            // 17: page 1, column 2, row 1, so x = 612 + 20 + 220 = 852 and y = 40 + 300 = 340.
            PMReal x = (i / kImagesPerPage) * 612 + 20 + (i % 5) * 110, y = 40 + (i % kImagesPerPage / 5) * 300;
            UID frame = host::layout::NewFrame(db, sl, PMRect(x, y, x + 100, y + 80));
            host::layout::NewImage(db, frame, folder + "/img" + std::to_string(i % 10) + ".png");
        }
    }
    host::layout::ArrangeSpreads(doc);
    return doc;
}

void Report(benchmark::State& state, int items) {
    // Rate and invert together give seconds per item: 10,000 items over 2 iterations in 4 s is
    // 5,000 items a second, shown as 0.0002 s. Call this after the timing loop, when the iteration
    // count is complete.
    state.counters["per_item"] = benchmark::Counter(static_cast<double>(items) * state.iterations(),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["peak_MB"] = PeakMemoryMB();
}

void BM_BuildLinkedImages(benchmark::State& state) {
    StartHost();
    for (auto _ : state) {
        IDocument* doc = BuildLinkedDocument();
        state.PauseTiming();
        // Discarding inside the loop, but off the clock, keeps the documents of several iterations
        // from piling up in the peak memory.
        host::DocumentManager::Get().Discard(doc);
        state.ResumeTiming();
    }
    Report(state, kPages * kImagesPerPage);
}
BENCHMARK(BM_BuildLinkedImages)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_SaveLinkedImages(benchmark::State& state) {
    StartHost();
    // Built before the loop, so only saving is timed; each iteration writes to the same path.
    IDocument* doc = BuildLinkedDocument();
    std::string path = Folder() + "/bench.twd", error;
    for (auto _ : state)
        if (!host::DocumentManager::Get().SaveAs(doc, path, &error)) Must(false, "saving: " + error);
    host::DocumentManager::Get().Discard(doc);
    Report(state, kPages * kImagesPerPage);
}
BENCHMARK(BM_SaveLinkedImages)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ReopenLinkedImages(benchmark::State& state) {
    StartHost();
    IDocument* doc = BuildLinkedDocument();
    std::string path = Folder() + "/bench.twd", error;
    if (!host::DocumentManager::Get().SaveAs(doc, path, &error)) Must(false, "saving: " + error);
    // The built document is dropped before the loop, though its memory still counts in the
    // reported peak.
    host::DocumentManager::Get().Discard(doc);
    for (auto _ : state) {
        IDocument* opened = host::DocumentManager::Get().Open(path, &error);
        state.PauseTiming();
        if (opened) host::DocumentManager::Get().Discard(opened);
        state.ResumeTiming();
    }
    Report(state, kPages * kImagesPerPage);
}
BENCHMARK(BM_ReopenLinkedImages)->Unit(benchmark::kMillisecond)->Iterations(3);

// 10,000 small text frames with a line or two each, every story composed.
void BM_ComposeStories(benchmark::State& state) {
    StartHost();
    const host::StoryHooks& hooks = host::GetStoryHooks();
    // The hooks are function pointers that may be unset. Skipping here marks this benchmark as
    // failed and lets the others run, unlike Must.
    if (!hooks.fComposeStory || !hooks.fSetPlainText) {
        state.SkipWithError("the text model provides no composer");
        return;
    }
    IDocument* doc = host::DocumentManager::Get().NewDocument("Stories", false, false);
    IDataBase* db = doc->GetDocumentDataBase();
    UID layer = host::layout::NewLayer(doc, PMString("Labels"));
    UID spread = host::layout::NewSpread(doc);
    host::layout::NewPage(db, spread, 612, 792);
    InterfacePtr<ISpread> sp(db, spread, UseDefaultIID());
    UID sl = sp->GetLayerUID(layer);
    std::vector<UID> stories;
    for (int i = 0; i < kStories; ++i) {
        UID story = kInvalidUID;
        host::layout::NewTextFrame(db, sl, PMRect(0, 0, 120, 60), PMMatrix(), &story);
        // The carriage return splits the text into two paragraphs; for i = 23 they are "Image
        // 3.png" and "Ppi: 300 x 300".
        hooks.fSetPlainText(db, story, u"Image " + std::u16string(1, u'0' + i % 10) + u".png\rPpi: 300 x 300");
        stories.push_back(story);
    }
    for (auto _ : state)
        for (UID s : stories) hooks.fComposeStory(db, s);
    host::DocumentManager::Get().Discard(doc);
    Report(state, kStories);
}
BENCHMARK(BM_ComposeStories)->Unit(benchmark::kMillisecond)->Iterations(3);
}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Initialize has removed the library's own flags by now, so anything left is a mistyped
    // argument; the program stops before a host is started.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The host removes its temporary folder when it shuts down.
    if (host::Host::Get().IsRunning()) host::Host::Get().Shutdown();
    // The image folder, with the saved bench.twd in it, is removed after this return, when static
    // objects are destroyed.
    return 0;
}
