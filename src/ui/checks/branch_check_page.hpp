// The one renderer of every branch-check page.
#pragma once

#include <string>
#include <vector>

#include "core/app.hpp"
#include "checks/branch_check.hpp"
#include "ui/shell/ui.hpp"
#include "ui/shell/widgets.hpp"

namespace kova {

// Draws a branch-check page for this frame from its data: header, circuit
// combo, "Breaker rating", the device boxes, then the result card, the
// supply card and, where the page has one, the verification card.
void draw_branch_check(App& app, Ui& ui, const BranchCheckPage& page);

// The header title in the App's UI language, as the page's title source says.
std::string branch_page_title(const App& app, const BranchCheckPage& page);

// A card of fixed texts with an Info verdict, drawn and recorded; and its
// lines as drawn (met or not), for pages that build cards of their own.
void draw_info_card(const App& app, const InfoCard& card);
std::vector<CardLine> info_card_lines(const App& app, const InfoCard& card);

}  // namespace kova
