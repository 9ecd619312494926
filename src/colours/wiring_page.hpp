// The rules of the wiring-colour page that need no GUI: which countries the
// grid keeps and in what order, how many cards stand in a row, and which
// notes follow the active code's card.
#pragma once

#include "colours/wiring_colours.hpp"
#include "core/app.hpp"
#include "core/themes.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kova {

// The grid's countries sorted by their lower-cased names, kept when the
// lower-cased name holds the lower-cased filter (not trimmed: " fiji" keeps
// nothing). An empty filter keeps all.
std::vector<const WiringCountry*> wiring_grid_entries(std::string_view filter);

// Cards per row: one per 350 points of width, 1 to 4.
std::size_t wiring_grid_columns(float available_width);

// A note under the active code's card; no colour: the weak text colour.
struct WiringPageNote {
    std::string text;
    std::optional<Rgb> colour;
};
inline constexpr Rgb DC_PROVENANCE_COLOUR{176, 120, 0};
std::vector<WiringPageNote> wiring_page_notes(const App& app);

}  // namespace kova
