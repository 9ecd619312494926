// What the wire sizing, breaker sizing, cable run and ampacity table pages
// show, computed from their inputs without the GUI.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/cable_card.hpp"
#include "core/standards.hpp"

namespace kova {

// ---- wire sizing ---------------------------------------------------------------

struct WireSizingTexts {
    CardOutcome verdict;
    std::string verdict_text;
    std::string title;
    std::string headline;
    std::string line;
    bool line_ok;
};

WireSizingTexts wire_sizing_texts(std::string_view language, std::string_view wire, double ampacity, bool has_load,
                                  double load, double ambient, std::string_view standard_name);

struct WireSizingView {
    CableCard card;
    // Shown only for a load above 0: the smallest adequate wire (its row and
    // button text), or the over-maximum text when no wire carries the load.
    std::optional<std::size_t> suggested_row;
    std::string suggestion_text;
    std::optional<std::string> over_max;
};

WireSizingView wire_sizing_view(Standard s, std::string_view language, std::optional<double> load,
                                std::optional<double> ambient, std::size_t size_idx);

// ---- breaker sizing ------------------------------------------------------------

CableCard breaker_sizing_card(Standard s, std::optional<double> load, bool continuous);

// ---- cable run -----------------------------------------------------------------

std::string cable_run_subtitle(Standard s);
CableCard cable_run_card(Standard s, std::optional<double> voltage, std::optional<double> current,
                         std::optional<double> pf, std::optional<double> check_length, bool three_phase,
                         std::size_t size_idx);

// ---- ampacity table ------------------------------------------------------------

std::string ampacity_table_subtitle(Standard s);

struct AmpacityTableView {
    std::vector<std::string> headers;
    std::vector<bool> strong;  // per header
    std::vector<std::vector<std::string>> rows;
    std::optional<std::string> ambient_note;  // how the ambient column's factor was read
};

AmpacityTableView ampacity_table_view(Standard s, std::optional<double> ambient);

}  // namespace kova
