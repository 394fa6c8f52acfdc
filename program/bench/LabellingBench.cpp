// The labelling engine on documents of 100, 1,000 and 10,000 linked images
// (ten per page): a forced run, a run with nothing changed, a bare walk of
// the same images, the stand-in's own cost of making the same label frames
// and texts without the labeller, an automatic relabel after moving one
// image of the largest document, and the memory each label keeps. A last
// entry prints the figures side by side and their ratios.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BenchImages.h"
#include "BenchSteps.h"
#include "JobFigures.h"
#include "ITWTGDocPrefs.h"
#include "ITWTGLabelInfo.h"
#include "ITWTGPrefs.h"
#include "TWTGID.h"
#include "application/Host.h"
#include "application/PlugIn.h"
#include "commands/CmdUtils.h"
#include "commands/CommandProcessor.h"
#include "commands/ICommand.h"
#include "document/DocumentManager.h"
#include "document/IDocument.h"
#include "application/IWorkspace.h"
#include "application/UtilsBoss.h"
#include "graphics/IColorList.h"
#include "graphics/IColorUtils.h"
#include "ids/HostClassIDs.h"
#include "labelling/TWTGTagwise.h"
#include "layout/IHierarchy.h"
#include "layout/IPageItemCreationData.h"
#include "layout/IPointListData.h"
#include "layout/ISpread.h"
#include "layout/ISpreadList.h"
#include "layout/IStoryOutput.h"
#include "layout/ITextColumnData.h"
#include "layout/LayoutBuilder.h"
#include "links/IDataLink.h"
#include "links/IDataLinkReference.h"
#include "links/ILinkObjectReference.h"
#include "links/ILinksManager.h"
#include "object/IDataBase.h"
#include "object/InterfacePtr.h"
#include "object/ObjectUtils.h"
#include "text/ITextModelCmds.h"
#include "commands/IIntData.h"

namespace {
constexpr int kImagesPerPage = 10;
constexpr int kSizes[] = {100, 1000, 10000};

// Seconds per iteration of each measured operation, by name and size.
std::map<std::string, double>& Figures() {
    static std::map<std::string, double> f;
    return f;
}
std::string Key(const char* what, int64_t n) { return std::string(what) + "/" + std::to_string(n); }

double HeapInUse() { return static_cast<double>(mallinfo2().uordblks); }

std::string ImageFolder() {
    static const std::string folder = BenchImageFolder("tw-labelling-bench");
    return folder;
}

// The host with the plug-in loaded, as the host program starts it.
void StartHostWithPlugIn() {
    static bool started = false;
    if (started && host::Host::Get().IsRunning()) return;
    if (host::Host::Get().IsRunning()) host::Host::Get().Shutdown();
    Must(host::Host::Get().Start(), "starting the host");
    // The plug-in's code is linked in: the glue's plug-in object hands the
    // host its factories, and the process holds one copy of the plug-in.
    static PlugIn linked;
    std::string message;
    if (!host::Host::Get().LoadLinkedPlugIn(std::string(TW_BENCH_PLUGIN_DIR) + "/Tagwise.framework", &linked, &message))
        std::fprintf(stderr, "%s\n", message.c_str());
    Must(host::Host::Get().CreateSessionWorkspace(), "making the session workspace");
    started = true;
}

// Spreads of two pages, ten linked images per page on one layer; announced
// as a new document, so that its observer is attached.
IDocument* BuildDocument(int images) {
    IDocument* doc = host::DocumentManager::Get().NewDocument("Labelling", false, false);
    IDataBase* db = doc->GetDocumentDataBase();
    UID layer = host::layout::NewLayer(doc, PMString("Pictures"));
    const std::string folder = ImageFolder();
    const int pages = (images + kImagesPerPage - 1) / kImagesPerPage;
    int made = 0;
    for (int s = 0; s < (pages + 1) / 2; ++s) {
        UID spread = host::layout::NewSpread(doc);
        host::layout::NewPage(db, spread, 612, 792);
        host::layout::NewPage(db, spread, 612, 792);
        InterfacePtr<ISpread> sp(db, spread, UseDefaultIID());
        UID sl = sp->GetLayerUID(layer);
        for (int i = 0; i < 2 * kImagesPerPage && made < images; ++i, ++made) {
            PMReal x = (i / kImagesPerPage) * 612 + 20 + (i % 5) * 110, y = 40 + (i % kImagesPerPage / 5) * 300;
            UID frame = host::layout::NewFrame(db, sl, PMRect(x, y, x + 100, y + 80));
            host::layout::NewImage(db, frame, folder + "/img" + std::to_string(i % 10) + ".png");
        }
    }
    host::layout::ArrangeSpreads(doc);
    host::DocumentManager::Get().AnnounceNew(doc);
    return doc;
}

void SetLabelling(IDocument* doc) {
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kTWTGSetDocPrefsCmdBoss));
    cmd->SetItemList(UIDList(doc->GetDocWorkSpace()));
    InterfacePtr<ITWTGDocPrefs> record(cmd, IID_ITWTGDOCPREFS);
    record->SetEnabled(kTrue);
    Must(CmdUtils::ProcessCommand(cmd), "switching labelling on");
}

int32 Run(IDocument* doc, int16 force) {
    TWTGTagwise labeller(doc);
    return labeller.AddLabels(force);
}

// A labelled document of that size, the undo history dropped; made once
// and shared by the measurements.
IDocument* LabelledDocument(int images) {
    static std::map<int, IDocument*> made;
    IDocument*& doc = made[images];
    if (!doc) {
        doc = BuildDocument(images);
        SetLabelling(doc);
        Run(doc, 1);
        host::CommandProcessor::Get().ClearUndo();
        host::CommandProcessor::Get().ClearJournal();
    }
    return doc;
}
// The same images, never labelled.
IDocument* PlainDocument(int images) {
    static std::map<int, IDocument*> made;
    IDocument*& doc = made[images];
    if (!doc) {
        doc = BuildDocument(images);
        host::CommandProcessor::Get().ClearJournal();
    }
    return doc;
}

// The image frames of a document, in the order of its links.
std::vector<UID> ImageFrames(IDocument* doc) {
    std::vector<UID> out;
    IDataBase* db = ::GetDataBase(doc);
    InterfacePtr<ILinksManager> links(doc, UseDefaultIID());
    for (int32 i = 0; links && i < links->GetLinkCount(); ++i) {
        InterfacePtr<ILinkObjectReference> owner(db, links->GetNthLinkUID(i), UseDefaultIID());
        InterfacePtr<IHierarchy> image(db, owner ? owner->GetUID() : kInvalidUID, UseDefaultIID());
        if (image) out.push_back(image->GetParentUID());
    }
    return out;
}

LabelMap MapOf(IDocument* doc) {
    InterfacePtr<ITWTGDocPrefs> state(doc->GetDocWorkSpace(), IID_ITWTGDOCPREFS);
    return state ? state->GetLabelMap() : LabelMap();
}

// Every linked image through spreads, pages and page items, and the facts
// of its frame: what a run visits, without the plug-in's work.
int64_t BareWalk(IDocument* doc) {
    IDataBase* db = ::GetDataBase(doc);
    int64_t seen = 0;
    InterfacePtr<ISpreadList> spreads(doc, UseDefaultIID());
    for (int32 s = 0; spreads && s < spreads->GetSpreadCount(); ++s) {
        InterfacePtr<ISpread> spread(db, spreads->GetNthSpreadUID(s), UseDefaultIID());
        if (!spread) continue;
        for (int32 p = 0; p < spread->GetNumPages(); ++p) {
            UIDList items(db);
            spread->GetItemsOnPage(p, &items, kTrue, kTrue);
            for (int32 i = 0; i < items.Length(); ++i) {
                InterfacePtr<IHierarchy> item(db, items.At(i), UseDefaultIID());
                if (!item) continue;
                UIDList images(db);
                item->GetDescendents(&images, IID_IDATALINKREFERENCE);
                for (int32 k = 0; k < images.Length(); ++k) {
                    InterfacePtr<IDataLinkReference> ref(db, images.At(k), UseDefaultIID());
                    InterfacePtr<IDataLink> link(db, ref ? ref->GetUID() : kInvalidUID, UseDefaultIID());
                    InterfacePtr<IHierarchy> image(ref, UseDefaultIID());
                    InterfacePtr<ITWTGLabelInfo> facts(db, image ? image->GetParentUID() : kInvalidUID,
                                                       IID_ITWTGLABELINFO);
                    if (!link || !facts) continue;
                    uint64 size = 0, time = 0;
                    link->GetStoredState(&size, &time);
                    seen += facts->GetLabelUID() + facts->GetNoLabel() + (facts->GetOldBBox().Width() > 0 ? 1 : 0);
                }
            }
        }
    }
    return seen;
}

// The stand-in's own cost of what a forced run makes: per image, the old
// frame deleted, a new text frame with the label's text, locked and moved
// beside the image, in one command sequence; with `colours`, also the eight
// new colours a forced run makes per label (frame, stroke and one per text
// line). The run's per-line style and attribute commands, its resizes, text
// wrap and frame colouring commands are not replayed.
constexpr int kColoursPerLabel = 8;
void OwnCost(IDocument* doc, std::vector<UID>& frames, bool colours = false) {
    IDataBase* db = ::GetDataBase(doc);
    const std::vector<UID> old = frames;
    frames.clear();
    CmdUtils::SequenceContext seq;
    size_t n = 0;
    for (UID imageFrameUID : ImageFrames(doc)) {
        if (n < old.size()) {
            InterfacePtr<ICommand> del(CmdUtils::CreateCommand(kDeleteCmdBoss));
            del->SetItemList(UIDList(db, old[n]));
            Must(CmdUtils::ProcessCommand(del), "deleting a label");
        }
        ++n;
        InterfacePtr<IHierarchy> imageFrame(db, imageFrameUID, UseDefaultIID());
        InterfacePtr<ICommand> create(CmdUtils::CreateCommand(kCreateMultiColumnItemCmdBoss));
        InterfacePtr<IStoryOutput> story(create, UseDefaultIID());
        InterfacePtr<ITextColumnData> columns(create, UseDefaultIID());
        InterfacePtr<IPageItemCreationData> creation(create, UseDefaultIID());
        columns->Set(1, 0.0);
        PMPointList corners;
        corners.push_back(PMPoint(0, 0));
        corners.push_back(PMPoint(200, 100));
        creation->Set(db, kSplineItemBoss, nullptr, imageFrame->GetParentUID(), corners);
        Must(CmdUtils::ProcessCommand(create), "making a label frame");
        const UIDList* made = create->GetItemList();
        if (!made || made->IsEmpty()) continue;
        const UID frame = made->At(0);
        frames.push_back(frame);

        InterfacePtr<ITextModelCmds> cmds(db, story->GetUID(), UseDefaultIID());
        InterfacePtr<ICommand> insert(cmds->InsertCmd(
            std::make_shared<WideString>(u"img3.png\r/tmp/tw-labelling-bench\r2026-12-19 06:09:53\rPpi: 72x72 (72x72)"
                                         u"\rScale: 100% x 100%\rSize: 40 pt x 30 pt"),
            0, 0));
        Must(CmdUtils::ProcessCommand(insert), "typing a label");

        if (colours) {
            InterfacePtr<IWorkspace> workspace(doc->GetDocWorkSpace(), UseDefaultIID());
            InterfacePtr<IColorUtils> utils(QueryUtils<IColorUtils>());
            for (int i = 0; i < kColoursPerLabel && utils && workspace; ++i)
                utils->CreateColor(workspace, PMString("", PMString::kNoTranslate), 0, 0, 0, 1);
        }

        InterfacePtr<ICommand> lock(CmdUtils::CreateCommand(kLockPositionCmdBoss));
        InterfacePtr<IIntData> locked(lock, UseDefaultIID());
        locked->Set(1);
        lock->SetItemList(UIDList(db, frame));
        Must(CmdUtils::ProcessCommand(lock), "locking a label");

        InterfacePtr<ICommand> move(CmdUtils::CreateCommand(kMoveAbsoluteCmdBoss));
        InterfacePtr<IPointListData> to(move, UseDefaultIID());
        to->Set(PMPoint(10, 10));
        move->SetItemList(UIDList(db, frame));
        Must(CmdUtils::ProcessCommand(move), "placing a label");
    }
}

// Seconds of processor time the body takes: the process is single-threaded,
// and on a busy machine this is steadier than the wall clock.
double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}
template <typename F>
double Timed(F f) {
    const double t0 = CpuSeconds();
    f();
    return CpuSeconds() - t0;
}

// Runs the body each iteration (it times its own part, in processor time)
// and keeps the mean under the name.
template <typename Body>
void Measure(benchmark::State& state, const char* name, Body body) {
    double total = 0;
    int64_t n = 0;
    for (auto _ : state) {
        // The stand-in's journal of every command is a test aid; it is not
        // part of what is measured.
        host::CommandProcessor::Get().ClearJournal();
        // The heap freed by the set-up and the previous round (a dropped undo
        // history holds many small blocks) is consolidated here, not by the
        // first large allocation of the measured run.
        malloc_trim(0);
        const double t = body();
        state.SetIterationTime(t);
        total += t;
        ++n;
    }
    if (n) Figures()[Key(name, state.range(0))] = total / static_cast<double>(n);
    state.counters["per_image_us"] = 1e6 * (n ? total / static_cast<double>(n) : 0) / static_cast<double>(state.range(0));
}

void BM_ForcedRun(benchmark::State& state) {
    StartHostWithPlugIn();
    IDocument* doc = LabelledDocument(static_cast<int>(state.range(0)));
    Measure(state, "forced", [&] {
        const double t = Timed([&] { Run(doc, 1); });
        host::CommandProcessor::Get().ClearUndo();
        return t;
    });
}

void BM_NoChangeRun(benchmark::State& state) {
    StartHostWithPlugIn();
    IDocument* doc = LabelledDocument(static_cast<int>(state.range(0)));
    Measure(state, "nochange", [&] {
        const double t = Timed([&] { Run(doc, 0); });
        host::CommandProcessor::Get().ClearUndo();
        return t;
    });
}

void BM_BareWalk(benchmark::State& state) {
    StartHostWithPlugIn();
    IDocument* doc = LabelledDocument(static_cast<int>(state.range(0)));
    Measure(state, "walk", [&] {
        int64_t seen = 0;
        const double t = Timed([&] { seen = BareWalk(doc); });
        benchmark::DoNotOptimize(seen);
        return t;
    });
}

void BM_OwnCost(benchmark::State& state) {
    StartHostWithPlugIn();
    IDocument* doc = PlainDocument(static_cast<int>(state.range(0)));
    std::vector<UID> frames;
    OwnCost(doc, frames);  // the first round makes the frames the later ones replace
    host::CommandProcessor::Get().ClearUndo();
    Measure(state, "own", [&] {
        const double t = Timed([&] { OwnCost(doc, frames); });
        host::CommandProcessor::Get().ClearUndo();
        return t;
    });
}

void BM_OwnCostWithColours(benchmark::State& state) {
    StartHostWithPlugIn();
    IDocument* doc = BuildDocument(static_cast<int>(state.range(0)));
    host::CommandProcessor::Get().ClearJournal();
    std::vector<UID> frames;
    OwnCost(doc, frames, true);
    host::CommandProcessor::Get().ClearUndo();
    Measure(state, "own+colours", [&] {
        const double t = Timed([&] { OwnCost(doc, frames, true); });
        host::CommandProcessor::Get().ClearUndo();
        return t;
    });
    host::DocumentManager::Get().Close(doc);
}

// One image moved in the largest document: the observer relabels with
// force 0, and only that image's label is rebuilt.
void BM_RelabelAfterOneMove(benchmark::State& state) {
    StartHostWithPlugIn();
    IDocument* doc = LabelledDocument(static_cast<int>(state.range(0)));
    IDataBase* db = ::GetDataBase(doc);
    int32 touched = 0;
    Measure(state, "relabel", [&] {
        const LabelMap before = MapOf(doc);
        const UID frame = before.empty() ? kInvalidUID : before[before.size() / 2].Value();
        const double t = Timed([&] {
            InterfacePtr<ICommand> move(CmdUtils::CreateCommand(kMoveRelativeCmdBoss));
            InterfacePtr<IPointListData> by(move, UseDefaultIID());
            by->Set(PMPoint(3, 2));
            move->SetItemList(UIDList(db, frame));
            Must(CmdUtils::ProcessCommand(move), "moving an image");
        });
        const LabelMap after = MapOf(doc);
        touched = 0;
        for (size_t i = 0; i < before.size() && i < after.size(); ++i)
            if (!(before[i] == after[i])) ++touched;
        touched += static_cast<int32>(after.size() > before.size() ? after.size() - before.size()
                                                                    : before.size() - after.size());
        host::CommandProcessor::Get().ClearUndo();
        return t;
    });
    state.counters["labels_touched"] = touched;
    Figures()["touched"] = touched;
    Figures()["relabel_images"] = static_cast<double>(state.range(0));
    Figures()["relabel_big"] = Figures()[Key("relabel", state.range(0))];
    Figures()["walk_big"] = Figures()[Key("walk", state.range(0))];
}

int32 ColourCount(IDocument* doc) {
    InterfacePtr<IColorList> list(doc->GetDocWorkSpace(), UseDefaultIID());
    return list ? list->GetColorCount() : 0;
}

// Heap kept per label: a labelled document against the same document with
// the stand-in's own frames and texts, both without undo history.
void BM_MemoryPerLabel(benchmark::State& state) {
    StartHostWithPlugIn();
    const int images = static_cast<int>(state.range(0));
    double labels = 0, own = 0, colours = 0, colourBytes = 0;
    // The stand-in's journal of commands is a test aid: kept to one entry
    // here, so that the heap measured is the document's.
    host::CommandProcessor& processor = host::CommandProcessor::Get();
    const size_t journalLimit = processor.JournalLimit();
    processor.SetJournalLimit(1);
    for (auto _ : state) {
        {
            IDocument* doc = BuildDocument(images);
            SetLabelling(doc);
            host::CommandProcessor::Get().ClearUndo();
            const int32 coloursBefore = ColourCount(doc);
            const double before = HeapInUse();
            Run(doc, 1);
            host::CommandProcessor::Get().ClearUndo();
            labels = HeapInUse() - before;
            colours = static_cast<double>(ColourCount(doc) - coloursBefore) / images;
            host::DocumentManager::Get().Close(doc);
        }
        {
            IDocument* doc = BuildDocument(images);
            host::CommandProcessor::Get().ClearUndo();
            std::vector<UID> frames;
            const double before = HeapInUse();
            OwnCost(doc, frames);
            host::CommandProcessor::Get().ClearUndo();
            own = HeapInUse() - before;
            host::DocumentManager::Get().Close(doc);
        }
        {
            // The colours a forced run makes, on their own.
            IDocument* doc = BuildDocument(images);
            host::CommandProcessor::Get().ClearUndo();
            InterfacePtr<IWorkspace> workspace(doc->GetDocWorkSpace(), UseDefaultIID());
            InterfacePtr<IColorUtils> utils(QueryUtils<IColorUtils>());
            const int32 count = static_cast<int32>(colours * images);
            const double before = HeapInUse();
            {
                CmdUtils::SequenceContext seq;
                for (int32 i = 0; i < count && utils && workspace; ++i)
                    utils->CreateColor(workspace, PMString("", PMString::kNoTranslate), 0, 0, 0, 1);
            }
            host::CommandProcessor::Get().ClearUndo();
            colourBytes = HeapInUse() - before;
            host::DocumentManager::Get().Close(doc);
        }
        state.SetIterationTime(1);
    }
    processor.SetJournalLimit(journalLimit);
    Figures()["mem_colours"] = colourBytes / images;
    Figures()[Key("mem_label", images)] = labels / images;
    Figures()[Key("mem_own", images)] = own / images;
    Figures()["colours"] = colours;
    Figures()["mem_images"] = images;
    state.counters["colours_per_label"] = colours;
    state.counters["label_bytes"] = labels / images;
    state.counters["own_frame_bytes"] = own / images;
}

// The figures beside their goals, one row each.
void PrintGoals() {
    auto& f = Figures();
    auto& job = JobFigures();
    auto at = [&](const char* what, int n) { return f.count(Key(what, n)) ? f[Key(what, n)] : 0.0; };
    auto ratio = [](double a, double b) { return b > 0 ? a / b : 0.0; };
    auto row = [](const std::string& what, const std::string& measured, const char* goal) {
        std::printf("%-64s %-48s %s\n", what.c_str(), measured.c_str(), goal);
    };
    char m[160];
    std::printf("\n%-64s %-48s %s\n", "what", "measured", "goal");
    std::snprintf(m, sizeof m, "%.1f s / %.1f s (%.1fx)", job["pictures_s"], job["plain_s"],
                  ratio(job["pictures_s"], job["plain_s"]));
    row("twhost label, " + std::to_string(static_cast<int>(job["pictures_images"])) +
            " images with barcodes, pictures / no pictures",
        m, "pictures cost no more than the rest (ratio <= 2)");
    const double images = job["memory_images"], saved = job["saved"], peak = job["peak"], base = job["base"];
    std::snprintf(m, sizeof m, "%.0f MB (%.0f KB per image; saved %.1f KB per image)", peak / 1e6,
                  images > 0 ? peak / images / 1e3 : 0.0, images > 0 ? saved / images / 1e3 : 0.0);
    row("twhost label, " + std::to_string(static_cast<int>(images)) + " images, no pictures: peak memory", m,
        "<= 5 x the saved document + a fixed base");
    std::snprintf(m, sizeof m, "%.1f x the saved document above a base of %.0f MB", ratio(peak - base, saved),
                  base / 1e6);
    row("  the same, above the job of one image", m, "<= 5");
    std::snprintf(m, sizeof m, "%.1f / %.1f / %.1f", ratio(at("nochange", 100), at("walk", 100)),
                  ratio(at("nochange", 1000), at("walk", 1000)), ratio(at("nochange", 10000), at("walk", 10000)));
    row("no-change relabel / bare walk (100 / 1,000 / 10,000)", m, "<= 2");
    std::snprintf(m, sizeof m, "%.1f / %.1f / %.1f", ratio(at("forced", 100), at("own", 100)),
                  ratio(at("forced", 1000), at("own", 1000)), ratio(at("forced", 10000), at("own", 10000)));
    row("forced relabel / the host's own cost", m, "<= 3");
    std::snprintf(m, sizeof m, "%.0f ms (%.1fx the bare walk of %.0f ms), %.0f label touched", 1e3 * f["relabel_big"],
                  ratio(f["relabel_big"], f["walk_big"]), 1e3 * f["walk_big"], f["touched"]);
    row("relabel after one watched edit, " + std::to_string(static_cast<int>(f["relabel_images"])) + " images", m,
        "<= 2 x the bare walk, one label touched");
    std::snprintf(m, sizeof m, "%.1f KB (%.1f new colours per label)",
                  (at("mem_label", static_cast<int>(f["mem_images"])) - at("mem_own", static_cast<int>(f["mem_images"]))) / 1e3,
                  f["colours"]);
    row("memory per label above the host's own frames", m, "<= 4 KB");
    std::printf("\n");
}

void BM_LabellingSummary(benchmark::State& state) {
    for (auto _ : state) state.SetIterationTime(0);
    auto& f = Figures();
    auto at = [&](const char* what, int n) { return f.count(Key(what, n)) ? f[Key(what, n)] : 0.0; };
    std::printf("\nLabelling (ms of processor time per run) %s\n%-24s %10s %10s %10s\n", "", "images", "100", "1,000", "10,000");
    for (const char* what : {"forced", "nochange", "walk", "own", "own+colours"}) {
        std::printf("%-24s", what);
        for (int n : kSizes) std::printf(" %10.2f", 1e3 * at(what, n));
        std::printf("\n");
    }
    std::printf("%-24s %10s %10s %10.2f  (labels touched: %.0f)\n", "relabel after one move", "", "",
                1e3 * at("relabel", 10000), f["touched"]);
    std::printf("%-24s %10s %10.0f %10s  bytes per label above own frames (label %.0f, own %.0f; target <= 4096)\n",
                "memory", "", at("mem_label", 1000) - at("mem_own", 1000), "", at("mem_label", 1000),
                at("mem_own", 1000));
    std::printf("%-24s %10s %10.1f   new colours per label in a forced run, %.0f bytes of them per label\n",
                "colours", "", f["colours"], f["mem_colours"]);
    std::printf("Ratios                   %10s %10s %10s\n", "100", "1,000", "10,000");
    std::printf("%-24s", "no-change / bare walk");
    for (int n : kSizes) std::printf(" %10.2f", at("walk", n) > 0 ? at("nochange", n) / at("walk", n) : 0.0);
    std::printf("   (target <= 2)\n%-24s", "forced / own cost");
    for (int n : kSizes) std::printf(" %10.2f", at("own", n) > 0 ? at("forced", n) / at("own", n) : 0.0);
    std::printf("   (target <= 3)\n%-24s", "forced / own+colours");
    for (int n : kSizes)
        std::printf(" %10.2f", at("own+colours", n) > 0 ? at("forced", n) / at("own+colours", n) : 0.0);
    std::printf("\n");
    for (const char* what : {"forced", "nochange", "own+colours"})
        std::printf("%-24s %10s %10s %10.2f   (target <= 11)\n", (std::string(what) + " 10,000 / 1,000").c_str(), "",
                    "", at(what, 1000) > 0 ? at(what, 10000) / at(what, 1000) : 0.0);
    PrintGoals();
}

// Registered size by size, smallest first, so that the small documents are
// measured before the large ones have churned the heap. The largest
// document's forced run is measured once: it takes long.
const bool gRegistered = [] {
    struct Kind {
        const char* name;
        void (*fn)(benchmark::State&);
    };
    const Kind kinds[] = {{"BM_ForcedRun", BM_ForcedRun},
                          {"BM_NoChangeRun", BM_NoChangeRun},
                          {"BM_BareWalk", BM_BareWalk},
                          {"BM_OwnCost", BM_OwnCost},
                          {"BM_OwnCostWithColours", BM_OwnCostWithColours}};
    // TW_BENCH_SMOKE set: only the smallest document, for a quick run in the tests.
    const bool smoke = std::getenv("TW_BENCH_SMOKE") != nullptr;
    for (int n : kSizes)
        for (const Kind& k : kinds)
            if (!smoke || n == kSizes[0])
            benchmark::RegisterBenchmark(k.name, k.fn)
                ->Arg(n)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond)
                ->Iterations(n >= 10000 && (k.fn == BM_ForcedRun || k.fn == BM_OwnCostWithColours) ? 1 : 2);
    benchmark::RegisterBenchmark("BM_RelabelAfterOneMove", BM_RelabelAfterOneMove)
        ->Arg(smoke ? kSizes[0] : 10000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);
    benchmark::RegisterBenchmark("BM_MemoryPerLabel", BM_MemoryPerLabel)
        ->Arg(smoke ? kSizes[0] : 1000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
    RegisterJobBenchmarks();
    benchmark::RegisterBenchmark("BM_LabellingSummary", BM_LabellingSummary)->UseManualTime()->Iterations(1);
    return true;
}();
}  // namespace
