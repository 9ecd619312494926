// Quick-reference cards of the reference page: per installation code, one or
// two short cards of "Item" / "Requirement" rows, each requirement citing the
// clause, table and edition behind it. Constant English text; nothing here is
// translated, formatted at run time or stored.
#pragma once

#include "core/standards.hpp"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace kova {

struct QuickRefRow {
    std::string_view item;         // topic, 3 to 32 bytes, unique within a card
    std::string_view requirement;  // one paragraph, 26 to 932 bytes, no line break
};

enum class QuickRefLayout : std::uint8_t { StripedTable, Grid, StackedList };

struct QuickRefCard {
    std::string_view heading;  // ends in " quick reference"
    QuickRefLayout layout = QuickRefLayout::StripedTable;
    float row_height = 20.0f;          // striped table only
    bool grid_min_width = false;       // grid only: columns at least 120 points wide
    std::span<const QuickRefRow> rows;
};

// The cards of one code in display order; empty for a code without a card.
std::vector<QuickRefCard> quick_ref_cards(Standard s);

// The rows behind the catalogue, kept in three files by range of code value.
// `card` is 0 for a code's first card and 1 for its second (NEC, AS/NZS 3000);
// a code outside the range, or without such a card, gives an empty span.
std::span<const QuickRefRow> quick_ref_rows_9_36(Standard s, int card);   // with SANS 10142 / Namibia
std::span<const QuickRefRow> quick_ref_rows_37_65(Standard s, int card);
std::span<const QuickRefRow> quick_ref_rows_71_98(Standard s, int card);

}  // namespace kova
