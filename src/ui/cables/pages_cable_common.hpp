// What only the cable pages draw: the wire choice of a Standard's wire table.
// The helpers every calculator page shares are in ui/shell/page_widgets.hpp.
#pragma once

#include <cstddef>

#include "core/standards.hpp"
#include "ui/shell/page_widgets.hpp"

namespace kova {

// The wire choice of the Standard's wire table, bound to a row index.
void wire_combo_rows(Ui& ui, Standard s, std::size_t& selected);

}  // namespace kova
