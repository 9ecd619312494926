// Rows of the quick-reference cards, codes 71 to 98 by value.
#include "reference/quick_ref.hpp"

namespace kova {

std::span<const QuickRefRow> quick_ref_rows_71_98(Standard, int) { return {}; }

}  // namespace kova
