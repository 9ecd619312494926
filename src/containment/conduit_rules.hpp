// Conduit fill rules: the space-factor limit by Standard and cable count, and
// the SANS 10142-1 C / K method (conductor C values, conduit K values, the
// capacity table) with the conduit fill page's own text lookup.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "cables/page_text.hpp"
#include "containment/containment_rules.hpp"

namespace kova {

struct App;

// The largest share of the conduit's cross-section the cables may take, in %.
double conduit_fill_limit_pct(Standard s, std::uint64_t cable_count);

struct SansConductor {
    std::string_view label;  // as SANS 10142-1 prints it, with a decimal comma
    double size_mm2;
    std::uint8_t c;
};
extern const std::array<SansConductor, 11> SANS_CONDUCTORS;

struct SansConduit {
    std::string_view label;
    double size_mm;
    std::uint16_t k;
};
extern const std::array<SansConduit, 5> SANS_CONDUITS;

inline constexpr std::string_view SANS_EDITION = "SANS 10142-1:2020";
inline constexpr std::string_view SANS_CK_SOURCE = "SANS 10142-1:2020 cl. 6.5.6.2.2 (tables 6.23 and 6.24)";

// How many single-core conductors of one size a conduit takes: the Table 6.22
// cell where the standard prints one, else K / C in whole conductors.
std::uint16_t sans_conduit_capacity(std::size_t conductor, std::size_t conduit);
// True where Table 6.22 prints the cell.
bool table_6_22_printed(std::size_t conductor, std::size_t conduit);

struct SansRunItem {
    std::uint8_t conductor;
    std::uint32_t count;
};
struct ConsideredConduit {
    std::uint8_t conduit;
    bool large_enough;
};

// The conduit fill page's own English table, read when no translation table
// holds a key.
extern const std::array<PageTextEntry, 52> CF_FALLBACK_TEXTS;

std::string cf_text(std::string_view language, std::string_view key, std::string_view default_en);
std::string cf_text(const App& app, std::string_view key, std::string_view default_en);

// "2 × 6 mm²"
std::string sans_run_item_text(std::string_view language, SansRunItem item);
// "25 mm K = 144 — too small"
std::string sans_considered_text(std::string_view language, ConsideredConduit c);

}  // namespace kova
