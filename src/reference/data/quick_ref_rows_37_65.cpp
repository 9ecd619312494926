// Rows of the quick-reference cards, codes 37 to 65 by value.
#include "reference/quick_ref.hpp"

namespace kova {

std::span<const QuickRefRow> quick_ref_rows_37_65(Standard, int) { return {}; }

}  // namespace kova
