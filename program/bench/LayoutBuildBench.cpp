// Building a layout from its description at two sizes, ten times apart: one
// spread of many pages, and many spreads of one page. Building is linear
// when the time per page (per_page) stays the same from the small size to
// the large one.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "BenchSteps.h"
#include "application/Host.h"
#include "document/DocumentManager.h"
#include "json/DocumentJson.h"

namespace {
// TW_BENCH_SMOKE set: a tenth of the size, for a quick run in the tests.
int64_t Scaled(int64_t n) { return std::getenv("TW_BENCH_SMOKE") ? n / 10 : n; }

// One spread of `pages` pages, or `pages` spreads of one page.
std::string Description(int64_t pages, bool oneSpread) {
    std::string pageList, text = "{\"spreads\": [";
    for (int64_t i = 0; i < pages; ++i) {
        if (oneSpread) pageList += i ? ", {}" : "{}";
        else text += i ? ", {\"pages\": [{}]}" : "{\"pages\": [{}]}";
    }
    if (oneSpread) text += "{\"pages\": [" + pageList + "]}";
    return text + "]}";
}

void Build(benchmark::State& state, bool oneSpread) {
    if (!host::Host::Get().IsRunning()) Must(host::Host::Get().Start(), "starting the host");
    const int64_t pages = Scaled(state.range(0));
    const std::string text = Description(pages, oneSpread);
    for (auto _ : state) {
        std::string error;
        IDocument* doc = host::LoadDocumentJsonText(text, "bench.json", "", &error);
        if (!doc) {
            state.SkipWithError(error.c_str());
            return;
        }
        state.PauseTiming();
        host::DocumentManager::Get().Close(doc);
        state.ResumeTiming();
    }
    state.counters["pages"] = static_cast<double>(pages);
    state.counters["per_page"] = benchmark::Counter(static_cast<double>(pages) * state.iterations(),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_BuildOneSpreadOfPages(benchmark::State& state) { Build(state, true); }
void BM_BuildSpreadsOfOnePage(benchmark::State& state) { Build(state, false); }
}  // namespace

BENCHMARK(BM_BuildOneSpreadOfPages)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_BuildSpreadsOfOnePage)->Arg(4000)->Arg(40000)->Unit(benchmark::kMillisecond)->Iterations(2);
