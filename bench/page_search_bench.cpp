// The page search over all 207 pages, as the navigation runs it on every
// keystroke: build each page's searchable text and score it.
#include <benchmark/benchmark.h>

#include "core/countries.hpp"
#include "core/page_search.hpp"

namespace {

const char* const QUERIES[] = {"cable", "earthing", "tranformer", "Österreich", "bs 7671", "rcd 30ma bathroom", "zzzz"};

void BM_SearchAllPages(benchmark::State& state) {
    const char* query = QUERIES[state.range(0)];
    const std::string q = kova::lower_unicode(query);
    const std::size_t country = *kova::country_index("Austria");
    std::size_t hits = 0;
    for (auto _ : state) {
        auto found = kova::search_pages(q, country, 0);
        hits = found.size();
        benchmark::DoNotOptimize(found);
    }
    state.SetLabel(std::string(query) + " (" + std::to_string(hits) + " pages)");
}
BENCHMARK(BM_SearchAllPages)->DenseRange(0, 6)->Unit(benchmark::kMicrosecond);

// What a change of interface language costs once: every page's text built.
void BM_BuildSearchTexts(benchmark::State& state) {
    for (auto _ : state) {
        for (kova::Page p : kova::ALL_PAGES) benchmark::DoNotOptimize(kova::page_search_text(0, 0, p));
    }
}
BENCHMARK(BM_BuildSearchTexts)->Unit(benchmark::kMicrosecond);

void BM_StandardSearch(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(kova::standard_search("bs 7671"));
}
BENCHMARK(BM_StandardSearch)->Unit(benchmark::kMicrosecond);

}  // namespace
