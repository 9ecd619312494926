// Drawing one quick-reference card of the reference page.
#pragma once

#include <string>

#include "reference/quick_ref.hpp"

namespace kova {

// Draws the card below what the page has drawn so far: 12 points of space,
// the heading, 4 points, then the rows in the card's layout. `id` keeps the
// card's table or grid state apart from every other table on the page.
void draw_quick_ref_card(const QuickRefCard& card, const std::string& id);

}  // namespace kova
