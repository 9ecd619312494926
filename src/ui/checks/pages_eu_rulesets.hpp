// Widgets of the national rule-set pages used beyond their own page body.
#pragma once

#include <cstdint>

#include "ui/shell/ui.hpp"

namespace kova {

// The France heating "Protection" selector, drawn inside a horizontal row:
// the label "Protection", then "Breaker (771B)" (value 0) and "Fuse (771C)"
// (value 1). A click on the option not selected stores its value.
void heating_protection_row(std::uint8_t& selection, Ui& ui);

}  // namespace kova
