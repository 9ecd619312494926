#include "containment/tray_grouping.hpp"

#include <algorithm>

#include "core/cable_text.hpp"

namespace kova {
namespace {

// One cable diameter apart. Table B.52.17 tabulates touching arrangements
// only; these points are the page's spaced layout and level off at 18 circuits.
constexpr GroupingCell SPACED_POINTS[] = {{1, 1.00}, {2, 0.90}, {3, 0.85}, {4, 0.80}, {5, 0.78},
                                          {6, 0.75}, {9, 0.72}, {12, 0.70}, {18, 0.70}};

const GroupingRegime& regime(GroupingRegimeId id) { return GROUPING_REGIMES[static_cast<std::size_t>(id)]; }

double circuits(std::uint64_t n) { return static_cast<double>(std::clamp<std::uint64_t>(n, 1, 60)); }

std::string tray_id(std::string_view field) { return "kova.tray_spacing." + std::string(field); }

}  // namespace

const GroupingRow TRAY_SPACED_ROW = {"Single layer, spaced one cable diameter", SPACED_POINTS, false};

// Row 1 of Table B.52.17, bunched: touching cables on a tray share their heat
// as a bunch does. Above its last printed column (20) the value is held.
const GroupingRow& iec_bunched_row() { return regime(GroupingRegimeId::Iec).rows[0]; }
// BS 7671 Table 4C1: single layer multi-core on a perforated cable tray system.
const GroupingRow& bs_perforated_tray_row() { return regime(GroupingRegimeId::Bs7671).rows[2]; }
// AS/NZS 3008.1.2:2017 Table 22: single layer, touching.
const GroupingRow& asnzs_single_layer_row() { return regime(GroupingRegimeId::AsNzs3008).rows[2]; }

double tray_grouping_factor(std::uint64_t n, bool spaced) {
    return row_factor(spaced ? TRAY_SPACED_ROW : iec_bunched_row(), circuits(n)).value;
}

std::optional<double> regime_grouping_factor(TrayRegime r, std::uint64_t n, bool spaced) {
    switch (r) {
        case TrayRegime::Iec: return tray_grouping_factor(n, spaced);
        case TrayRegime::Bs7671:
            if (spaced) return std::nullopt;
            return row_factor(bs_perforated_tray_row(), circuits(n)).value;
        case TrayRegime::AsNzs:
            if (spaced) return std::nullopt;
            return row_factor(asnzs_single_layer_row(), circuits(n)).value;
        case TrayRegime::Nec: return nec_band_factor(circuits(n));
    }
    return std::nullopt;
}

std::optional<std::string> load_tray_spacing_n(const WidgetStore& m) { return m.text(tray_id("n")); }
std::optional<std::string> load_tray_spacing_iv(const WidgetStore& m) { return m.text(tray_id("iv")); }
std::optional<std::string> load_tray_spacing_od(const WidgetStore& m) { return m.text(tray_id("od")); }
std::optional<std::string> load_tray_spacing_gap(const WidgetStore& m) { return m.text(tray_id("gap")); }
std::optional<std::string> load_tray_spacing_side(const WidgetStore& m) { return m.text(tray_id("side")); }
std::optional<std::string> load_tray_spacing_spare(const WidgetStore& m) { return m.text(tray_id("spare")); }
std::optional<bool> load_tray_spacing_layout(const WidgetStore& m) { return m.flag(tray_id("layout")); }

void store_tray_spacing_texts(WidgetStore& m, std::string n, std::string iv, std::string od, std::string gap,
                              std::string side, std::string spare) {
    m.set_text(tray_id("n"), std::move(n));
    m.set_text(tray_id("iv"), std::move(iv));
    m.set_text(tray_id("od"), std::move(od));
    m.set_text(tray_id("gap"), std::move(gap));
    m.set_text(tray_id("side"), std::move(side));
    m.set_text(tray_id("spare"), std::move(spare));
}

void store_tray_spacing_layout(WidgetStore& m, bool spaced) { m.set_flag(tray_id("layout"), spaced); }

std::vector<std::string> format_width_list(std::span<const double> widths) {
    std::vector<std::string> out;
    out.reserve(widths.size());
    for (double w : widths) out.push_back(fixed_text(w, 0));
    return out;
}

}  // namespace kova
