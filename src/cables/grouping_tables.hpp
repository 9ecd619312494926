// Grouping factor Cg: one record per governing document with the rows of its
// printed table, the NEC band rule, and the reading of a row at a count that
// need not be a whole number (interpolation and held values disclosed).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "cables/cable_rules.hpp"

namespace kova {

struct GroupingCell {
    double count;
    double factor;
};

struct GroupingRow {
    std::string_view label;
    std::span<const GroupingCell> cells;  // strictly ascending by count
    bool stops_at_last;                   // nothing is printed beyond the last column
};

struct GroupingRegime {
    std::string_view document;
    std::string_view wording;
    std::string_view counted;
    std::string_view citation;
    std::span<const GroupingRow> rows;
    std::string_view note;
    std::optional<std::string_view> limits_note;
    GroupingRegimeId id;
};

enum class GroupingKind : std::uint8_t { Exact = 0, Interpolated = 1, None = 2 };

struct GroupingFactor {
    GroupingKind kind = GroupingKind::None;
    double lo = 0.0;
    double hi = 0.0;
    double value = 0.0;
    double last = 0.0;
    bool at_column = false;
    bool held = false;
    bool nec_band = false;
};

extern const std::array<GroupingRegime, 9> GROUPING_REGIMES;  // in GroupingRegimeId order

// The NEC adjustment for more than three current-carrying conductors.
double nec_band_factor(double conductors);

const GroupingRegime& grouping_regime(Standard s);
GroupingFactor grouping_factor(Standard s, std::size_t row_index, double count);
GroupingFactor row_factor(const GroupingRow& row, double count);

}  // namespace kova
