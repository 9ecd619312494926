// Resident memory over a visit of every page, the way a user clicking through
// the navigation would: after the first page and after all 207.
#include <benchmark/benchmark.h>

#include "platform/platform.hpp"
#include "support/harness.hpp"
#include "support/page_visits.hpp"

namespace {

constexpr double MB = 1024.0 * 1024.0;

void BM_VisitAllPagesMemory(benchmark::State& state) {
    double start = 0, first = 0, all = 0;
    kova::platform::return_large_blocks_when_freed();  // as the program does at start
    for (auto _ : state) {
        auto app = kova::fresh_app();
        start = static_cast<double>(kova::resident_bytes());
        kova::visit_all_pages(*app, 3, [&](kova::Page, std::size_t index) {
            if (index == 0) {
                kova::settle_window_frames(*app);
                first = static_cast<double>(kova::resident_bytes());
            }
        });
        kova::settle_window_frames(*app);
        all = static_cast<double>(kova::resident_bytes());
    }
    state.counters["rss_start_MB"] = start / MB;
    state.counters["rss_first_page_MB"] = first / MB;
    state.counters["rss_all_pages_MB"] = all / MB;
    state.counters["all_over_first"] = first > 0 ? all / first : 0;
}
BENCHMARK(BM_VisitAllPagesMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
