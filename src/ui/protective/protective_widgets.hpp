// Drawing of what the protective pages' views describe: option rows and
// field grids over widget memory.
#pragma once

#include <string_view>

#include "protective/page_views.hpp"
#include "ui/shell/page_widgets.hpp"

namespace kova {

// The field's number and whether its text cannot be used.
NumberInput memory_input(const Ui& ui, std::string_view id);
// A flag stored under `id`; false when none is.
bool memory_flag(const Ui& ui, std::string_view id);

// Strong label over a wrapping row of options; a click stores the choice.
void draw_option_row(Ui& ui, const OptionRow& row);
// A two-column grid (8 across, 6 down) of labels and fields or choices.
void draw_field_grid(Ui& ui, const FieldGrid& grid);

}  // namespace kova
