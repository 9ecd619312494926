// What the tray and trunking fill page shows, computed without the GUI.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "containment/tray_fill.hpp"
#include "core/cable_card.hpp"

namespace kova {

inline constexpr std::size_t CONTAIN_CABLE_ROWS = 6;

struct ContainFillInputs {
    std::uint64_t kind = 0;    // "cf_kind_idx" as stored
    std::uint64_t method = 0;  // "cf_std_idx" as stored
    std::string width, depth, spare;
    std::array<std::string, CONTAIN_CABLE_ROWS> od, count, amps;
};

struct ContainCableRow {
    std::string area;      // the row's cable area, empty unless the row counts
    bool invalid = false;  // a typed cell that is not a number
};

struct CableTotals {
    bool any_cable = false;
    double total_area_mm2 = 0;
    std::uint64_t cable_count = 0;
    double largest_area_mm2 = 0;
    double total_load_a = 0;
};

struct ContainFillView {
    std::string title, intro;
    ContainmentKind kind = ContainmentKind::Tray;
    FillMethod method = FillMethod::SelectedStandard;
    bool width_invalid = false, depth_invalid = false;
    std::string spare_note;  // beside the spare field; empty when none
    std::array<ContainCableRow, CONTAIN_CABLE_ROWS> rows;
    CableTotals totals;
    FillBasis basis;
    CableCard card;
    // The rule card: heading, the fallback warning, then "label: value" rows.
    const ContainmentRule* rule = nullptr;
    bool fallback_warning = false;
    std::vector<std::pair<std::string, std::string>> rule_rows;
    std::string limit_note;
};

ContainFillView contain_fill_view(Standard s, std::string_view language, const ContainFillInputs& in);

// The first standard width at least the required one: 50, then 100 to 600 mm,
// then whole hundreds.
double next_standard_tray_width(double required_mm);

}  // namespace kova
