// Rows of the quick-reference cards, codes 9 to 36 by value.
#include "reference/quick_ref.hpp"

namespace kova {

std::span<const QuickRefRow> quick_ref_rows_9_36(Standard, int) { return {}; }

}  // namespace kova
