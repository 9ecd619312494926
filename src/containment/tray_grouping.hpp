// The grouping factor Kan of circuits laid in one layer on a cable tray, and
// the widget-memory services of the tray spacing page.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "cables/grouping_tables.hpp"
#include "containment/containment_rules.hpp"
#include "core/widget_store.hpp"

namespace kova {

// Kan of n circuits touching (IEC 60364-5-52 Table B.52.17, bunched row) or
// spaced one cable diameter apart; n of 0 counts as one circuit.
double tray_grouping_factor(std::uint64_t n, bool spaced);

// The factor under a tray regime; none where the regime prints no spaced
// figure (BS 7671 and AS/NZS). NEC steps ignore the layout.
std::optional<double> regime_grouping_factor(TrayRegime regime, std::uint64_t n, bool spaced);

// The grouping rows the tray factors read.
const GroupingRow& iec_bunched_row();
const GroupingRow& bs_perforated_tray_row();
const GroupingRow& asnzs_single_layer_row();
extern const GroupingRow TRAY_SPACED_ROW;

// The tray spacing page's inputs in widget memory ("kova.tray_spacing.<field>"):
// none until the page has stored them.
std::optional<std::string> load_tray_spacing_n(const WidgetStore& memory);
std::optional<std::string> load_tray_spacing_iv(const WidgetStore& memory);
std::optional<std::string> load_tray_spacing_od(const WidgetStore& memory);
std::optional<std::string> load_tray_spacing_gap(const WidgetStore& memory);
std::optional<std::string> load_tray_spacing_side(const WidgetStore& memory);
std::optional<std::string> load_tray_spacing_spare(const WidgetStore& memory);
std::optional<bool> load_tray_spacing_layout(const WidgetStore& memory);
void store_tray_spacing_texts(WidgetStore& memory, std::string n, std::string iv, std::string od, std::string gap,
                              std::string side, std::string spare);
void store_tray_spacing_layout(WidgetStore& memory, bool spaced);

// Each width with no decimals, in order.
std::vector<std::string> format_width_list(std::span<const double> widths);

}  // namespace kova
