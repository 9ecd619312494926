// Drawing pieces the containment pages share: their option rows, the body of
// the containment-fill rule card, input grids and label-value grids.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/app.hpp"
#include "core/themes.hpp"
#include "ui/shell/page_widgets.hpp"
#include "ui/shell/widgets.hpp"

namespace kova {

// Tray and trunking fill page: containment types and fill methods; a click
// stores the option's index under "cf_kind_idx" / "cf_std_idx".
void contain_type_row(Ui& ui, const App& app, std::size_t stored_index);
void contain_method_row(Ui& ui, const App& app, std::size_t stored_index);
// "{title} — {label}" in `colour`, the fallback warning for "Selected
// standard" without a figure of the standard's own, then "label: value" rows.
void contain_rule_card_body(std::vector<std::pair<std::string, std::string>> rows, std::string_view label,
                            std::string_view title, Rgb colour, std::size_t fill_method, bool figure_held,
                            const App& app);

// Bending radius page: cable constructions ("br_fam") and Rigid / Flexible ("br_flex").
void bend_family_row(Ui& ui, const App& app, std::size_t construction);
void bend_conductor_row(Ui& ui, const App& app, bool flexible);

// A two-column grid: begin, rows of cells, end.
bool begin_containment_grid(std::string_view id, int columns, float spacing_x, float spacing_y);
void end_containment_grid();
void next_grid_cell();
// The red note beside a field, shown only when asked.
void field_note(std::string_view text, bool show);
// Caption and value rows; the first caption in strong text when asked.
void caption_value_grid(std::string_view id, std::span<const std::pair<std::string, std::string>> rows,
                        float spacing_x, float spacing_y, bool first_strong);

}  // namespace kova
