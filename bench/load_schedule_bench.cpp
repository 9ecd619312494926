// One headless frame of the load schedule with 500 filled rows: the grid, the
// totals card and the CSV text are rebuilt every frame.
#include <benchmark/benchmark.h>

#include "demand/load_rows.hpp"
#include "support/harness.hpp"

namespace {

void BM_LoadScheduleFrame500Rows(benchmark::State& state) {
    auto app = kova::fresh_app();
    kova::WidgetStore& m = app->widget_memory;
    const std::size_t rows = static_cast<std::size_t>(state.range(0));
    m.set_index(kova::rows_id(kova::SCHEDULE_LIST), rows);
    for (std::size_t i = 0; i < rows; ++i) {
        m.set_text(kova::row_id(kova::SCHEDULE_LIST, "circuit", i), "C" + std::to_string(i + 1));
        m.set_text(kova::row_id(kova::SCHEDULE_LIST, "desc", i), "Sockets, room " + std::to_string(i));
        m.set_text(kova::row_id(kova::SCHEDULE_LIST, "qty", i), std::to_string(1 + i % 4));
        m.set_text(kova::row_id(kova::SCHEDULE_LIST, "w", i), std::to_string(500 + 10 * i));
        m.set_number(kova::row_id(kova::SCHEDULE_LIST, "pf", i), 0.9);
        m.set_number(kova::row_id(kova::SCHEDULE_LIST, "div", i), 0.7);
        m.set_index(kova::row_id(kova::SCHEDULE_LIST, "phase", i), i % 3);
        m.set_number(kova::row_id(kova::SCHEDULE_LIST, "breaker", i), 16);
    }
    kova::run_page(*app, kova::Page::load_schedule, 2);  // warm caches and fonts
    for (auto _ : state) {
        auto run = kova::run_page(*app, kova::Page::load_schedule, 1);
        benchmark::DoNotOptimize(run);
    }
}

BENCHMARK(BM_LoadScheduleFrame500Rows)->Arg(500)->Unit(benchmark::kMillisecond)->MinTime(0.5);

}  // namespace
