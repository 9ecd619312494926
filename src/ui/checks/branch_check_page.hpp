// The one renderer of every branch-check page.
#pragma once

#include <string>

#include "core/app.hpp"
#include "checks/branch_check.hpp"
#include "ui/shell/ui.hpp"

namespace kova {

// Draws a branch-check page for this frame from its data: header, circuit
// combo, "Breaker rating", the device boxes, then the result card, the
// supply card and, where the page has one, the verification card.
void draw_branch_check(App& app, Ui& ui, const BranchCheckPage& page);

// A card of fixed texts; no verdict line where its Info text is empty.
void draw_info_card(const InfoCard& card, std::string_view theme);

// The header title in the App's UI language, as the page's title source says.
std::string branch_page_title(const App& app, const BranchCheckPage& page);

}  // namespace kova
