// The host program's labelling job as a user runs it: `twhost label` on a
// catalogue of linked images whose names carry six digits, with the sample's
// first actions (an inline Interleaved 2 of 5 barcode from those digits),
// with and without the pictures, and the job's peak memory beside the size
// of the document it saves. Each job is its own process; its time is the
// wall clock, its memory the peak resident set the system reports for it.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "JobFigures.h"

namespace {
namespace fs = std::filesystem;

// An 8 x 6 pixel RGB PNG: a picture the job can draw.
const unsigned char kPng[] = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00, 0x06, 0x08, 0x02, 0x00, 0x00, 0x00, 0x71, 0x67, 0x48, 0xAC, 0x00, 0x00, 0x00, 0x11, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0x38, 0x51, 0xA1, 0x81, 0x15, 0x31, 0x0C, 0xA4, 0x04, 0x00, 0xE6, 0x33, 0x43, 0x81, 0xB7, 0xC1, 0x02, 0x1C, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};

// The sample's barcode set-up: show the barcode line, take the digits after
// the first "-" up to the ".", and draw them as an inline 2 of 5 barcode.
const char kActions[] = R"({ "actions": [
    { "click": "0x9A700 + 5" },
    { "dialog": [ { "click": "0x9A700 + 9" }, { "type": "0x9A700 + 14", "text": "6" },
                  { "click": "0x9A700 + 10" }, { "type": "0x9A700 + 15", "text": "." },
                  { "click": "0x9A700 + 11" }, { "click": "0x9A700 + 80" } ], "end": "ok" },
    { "click": "0x9A700 + 6" }
] })";

// A folder of its own under the temporary folder, removed with the object.
struct Scratch {
    fs::path fPath;
    Scratch() {
        std::string pattern = (fs::temp_directory_path() / "tw-job-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) fPath = pattern;
    }
    ~Scratch() {
        std::error_code ec;
        if (!fPath.empty()) fs::remove_all(fPath, ec);
    }
};

// A catalogue of `images` linked images, ten to a page, each its own file.
void WriteCatalogue(const fs::path& folder, int images) {
    fs::create_directories(folder / "images");
    std::ofstream doc(folder / "catalogue.json");
    doc << "{ \"name\": \"Catalogue\", \"pageSize\": [612, 792], \"layers\": [ { \"name\": \"Pictures\" } ],\n"
           "  \"spreads\": [\n";
    const int pages = (images + 9) / 10;
    int made = 0;
    for (int p = 0; p < pages; ++p) {
        doc << (p ? ",\n" : "") << "    { \"pages\": [ {} ], \"items\": [";
        for (int i = 0; i < 10 && made < images; ++i, ++made) {
            char name[32];
            std::snprintf(name, sizeof name, "item-%06d.png", 100000 + made);
            std::ofstream(folder / "images" / name, std::ios::binary).write(reinterpret_cast<const char*>(kPng), sizeof kPng);
            const int x = 20 + (i % 5) * 115, y = 40 + (i / 5) * 360;
            doc << (i ? ", " : "") << "{ \"type\": \"frame\", \"layer\": \"Pictures\", \"bounds\": [" << x << ", " << y
                << ", " << x + 100 << ", " << y + 80 << "], \"image\": { \"file\": \"images/" << name << "\" } }";
        }
        doc << "] }";
    }
    doc << "\n  ] }\n";
    std::ofstream(folder / "actions.json") << kActions;
}

struct JobRun {
    bool fOk = false;
    double fSeconds = 0;
    double fPeakBytes = 0;
    double fSavedBytes = 0;
};

// The jobs are started by a small process of their own, forked before the
// benchmark builds its documents: the peak the system reports for a child
// counts what it held before it became the host program, and a child forked
// from the benchmark itself would hold the benchmark's documents.
class Launcher {
public:
    static Launcher& Get() {
        static Launcher launcher;
        return launcher;
    }
    // Runs the command line; false when it could not be run or failed.
    bool Run(const std::vector<std::string>& args, double* seconds, double* peakBytes) {
        if (fToLauncher < 0) return false;
        std::string request;
        for (const std::string& a : args) request.append(a).push_back('\0');
        request.push_back('\0');
        if (!WriteAll(fToLauncher, request.data(), request.size())) return false;
        Reply reply{};
        if (!ReadAll(fFromLauncher, &reply, sizeof reply)) return false;
        *seconds = reply.fSeconds;
        *peakBytes = 1024.0 * static_cast<double>(reply.fMaxRssKB);
        return reply.fOk != 0;
    }

private:
    struct Reply {
        int fOk;
        long fMaxRssKB;
        double fSeconds;
    };
    Launcher() {
        int request[2], reply[2];
        if (pipe(request) != 0) return;
        if (pipe(reply) != 0) {
            close(request[0]);
            close(request[1]);
            return;
        }
        const pid_t pid = fork();
        if (pid == 0) {
            close(request[1]);
            close(reply[0]);
            Serve(request[0], reply[1]);
            _exit(0);
        }
        close(request[0]);
        close(reply[1]);
        if (pid < 0) {
            close(request[1]);
            close(reply[0]);
            return;
        }
        fToLauncher = request[1];
        fFromLauncher = reply[0];
    }
    static bool WriteAll(int fd, const void* data, size_t n) {
        const char* p = static_cast<const char*>(data);
        while (n) {
            const ssize_t w = write(fd, p, n);
            if (w <= 0) return false;
            p += w;
            n -= static_cast<size_t>(w);
        }
        return true;
    }
    static bool ReadAll(int fd, void* data, size_t n) {
        char* p = static_cast<char*>(data);
        while (n) {
            const ssize_t r = read(fd, p, n);
            if (r <= 0) return false;
            p += r;
            n -= static_cast<size_t>(r);
        }
        return true;
    }
    // Reads command lines until the benchmark goes; runs each, answers.
    [[noreturn]] static void Serve(int in, int out) {
        for (;;) {
            std::vector<std::string> args;
            std::string arg;
            char c = 0;
            for (;;) {
                if (read(in, &c, 1) != 1) _exit(0);
                if (c != '\0') {
                    arg.push_back(c);
                } else if (arg.empty()) {
                    break;
                } else {
                    args.push_back(arg);
                    arg.clear();
                }
            }
            std::vector<char*> argv;
            for (std::string& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            Reply reply{};
            const auto start = std::chrono::steady_clock::now();
            const pid_t pid = fork();
            if (pid == 0) {
                if (!std::freopen("/dev/null", "w", stdout)) _exit(127);
                execv(argv[0], argv.data());
                _exit(127);
            }
            int status = 0;
            rusage usage{};
            if (pid > 0 && wait4(pid, &status, 0, &usage) == pid) {
                reply.fSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                reply.fOk = WIFEXITED(status) && WEXITSTATUS(status) == 0;
                reply.fMaxRssKB = usage.ru_maxrss;
            }
            if (!WriteAll(out, &reply, sizeof reply)) _exit(0);
        }
    }
    int fToLauncher = -1;
    int fFromLauncher = -1;
};
// Forked at start, while the benchmark is still small.
Launcher& gLauncher = Launcher::Get();

// One `twhost label` of the catalogue in the folder, as a user types it.
JobRun RunJob(const fs::path& folder, bool pictures) {
    JobRun run;
    const fs::path out = folder / (pictures ? "out-pictures" : "out-plain");
    std::vector<std::string> args = {TW_BENCH_TWHOST, "label", (folder / "catalogue.json").string(), "--actions",
                                     (folder / "actions.json").string(), "--out", out.string(), "--progress", "never"};
    if (!pictures) args.push_back("--no-pictures");
    run.fOk = gLauncher.Run(args, &run.fSeconds, &run.fPeakBytes);
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(out, ec))
        if (e.path().extension() == ".twdoc") run.fSavedBytes = static_cast<double>(fs::file_size(e.path(), ec));
    return run;
}

const bool kSmoke = std::getenv("TW_BENCH_SMOKE") != nullptr;

// Pictures and no pictures of the same catalogue.
void BM_JobPictures(benchmark::State& state) {
    const int images = static_cast<int>(state.range(0));
    Scratch scratch;
    WriteCatalogue(scratch.fPath, images);
    JobRun plain, drawn;
    for (auto _ : state) {
        plain = RunJob(scratch.fPath, false);
        drawn = RunJob(scratch.fPath, true);
        state.SetIterationTime(plain.fSeconds + drawn.fSeconds);
    }
    if (!plain.fOk || !drawn.fOk) state.SkipWithError("the job failed");
    JobFigures()["pictures_images"] = images;
    JobFigures()["pictures_s"] = drawn.fSeconds;
    JobFigures()["plain_s"] = plain.fSeconds;
}

// Peak memory of the job without pictures: a catalogue of that size, and
// one of a single image for the fixed base.
void BM_JobMemory(benchmark::State& state) {
    const int images = static_cast<int>(state.range(0));
    Scratch big, one;
    WriteCatalogue(big.fPath, images);
    WriteCatalogue(one.fPath, 1);
    JobRun full, base;
    for (auto _ : state) {
        full = RunJob(big.fPath, false);
        base = RunJob(one.fPath, false);
        state.SetIterationTime(full.fSeconds + base.fSeconds);
    }
    if (!full.fOk || !base.fOk) state.SkipWithError("the job failed");
    JobFigures()["memory_images"] = images;
    JobFigures()["peak"] = full.fPeakBytes;
    JobFigures()["base"] = base.fPeakBytes;
    JobFigures()["saved"] = full.fSavedBytes;
}

}  // namespace

void RegisterJobBenchmarks() {
    benchmark::RegisterBenchmark("BM_JobPictures", BM_JobPictures)
        ->Arg(kSmoke ? 10 : 200)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
    benchmark::RegisterBenchmark("BM_JobMemory", BM_JobMemory)
        ->Arg(kSmoke ? 10 : 1000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
}

std::map<std::string, double>& JobFigures() {
    static std::map<std::string, double> f;
    return f;
}
