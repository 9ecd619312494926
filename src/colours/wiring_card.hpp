// What one wiring-colour card shows, computed without the GUI so tests see
// every row: the header (flags, then the title), one row per conductor for
// the page's circuit configuration, and for a.c. the control/auxiliary
// conductor with its clause.
#pragma once

#include "colours/wiring_colours.hpp"
#include "core/app.hpp"
#include "core/themes.hpp"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kova {

// The circuit configuration of the page's `wc_phase`; any other byte is single-phase.
enum class PhaseConfig : std::uint8_t { Single = 0, Three = 1, Dc = 2 };
PhaseConfig phase_config(std::uint8_t wc_phase);

struct CardHeaderItem {
    bool flag = false;  // true: `text` is a country whose flag is drawn
    std::string text;
};
// A given country gives its flag; otherwise a title that names a country, or
// the pieces of a title split at "/" that name one ("Australia / New
// Zealand"), give theirs. The title itself comes last.
std::vector<CardHeaderItem> card_header_items(std::string_view title, std::optional<std::string_view> country);

struct ColourRowView {
    std::string label;
    std::string text;
    Rgb chip;
};

struct WiringCardView {
    std::vector<CardHeaderItem> header;
    float title_pt = 14.0f;
    std::vector<ColourRowView> rows;
    // a.c. only: the control/auxiliary row, its "Clause: ..." line, and on the
    // large card the note that no colour is claimed where the code fixes none.
    std::optional<ColourRowView> control;
    std::string control_clause;
    std::optional<std::string> control_note;
};

// `rows` are the single-phase entries to show (matched by role, so their
// order does not matter); the other configurations read the Standard's sets.
WiringCardView wiring_card_view(const App& app, std::string_view title, std::span<const ConductorColour> rows,
                                Standard s, bool large, std::optional<std::string_view> country);

}  // namespace kova
