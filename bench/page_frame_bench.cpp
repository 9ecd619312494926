// One headless frame of each page, timed per page.
#include <benchmark/benchmark.h>

#include "support/harness.hpp"

namespace {

void BM_PageFrame(benchmark::State& state) {
    const auto page = static_cast<kova::Page>(state.range(0));
    auto app = kova::fresh_app();
    kova::run_page(*app, page, 2);  // warm caches and fonts
    for (auto _ : state) {
        auto run = kova::run_page(*app, page, 1);
        benchmark::DoNotOptimize(run);
    }
    state.SetLabel(std::string(kova::page_short_name(page)));
}

void all_pages(benchmark::internal::Benchmark* b) {
    for (kova::Page p : kova::ALL_PAGES) b->Arg(static_cast<int>(p));
}

BENCHMARK(BM_PageFrame)
    ->Apply(all_pages)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(0.02)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
