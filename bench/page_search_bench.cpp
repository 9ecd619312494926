// The page search over all 207 pages, as the navigation runs it on every
// keystroke: build each page's searchable text and score it.
#include <benchmark/benchmark.h>

#include "countries.hpp"
#include "page_search.hpp"

namespace {

const char* const QUERIES[] = {"cable", "earthing", "tranformer", "Österreich", "bs 7671", "rcd 30ma bathroom", "zzzz"};

void BM_SearchAllPages(benchmark::State& state) {
    const char* query = QUERIES[state.range(0)];
    const std::string q = kova::lower_unicode(query);
    const std::size_t country = *kova::country_index("Austria");
    std::size_t hits = 0;
    for (auto _ : state) {
        auto found = kova::search_pages(q, country, 0, std::nullopt);
        hits = found.size();
        benchmark::DoNotOptimize(found);
    }
    state.SetLabel(std::string(query) + " (" + std::to_string(hits) + " pages)");
}
BENCHMARK(BM_SearchAllPages)->DenseRange(0, 6)->Unit(benchmark::kMicrosecond);

void BM_StandardSearch(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(kova::standard_search("bs 7671"));
}
BENCHMARK(BM_StandardSearch)->Unit(benchmark::kMicrosecond);

}  // namespace
