// The formula sheet of the reference page: 148 formulas and code references
// with what each gives or requires, cited to clause, table and edition.
// Constant English text, shown in table order; nothing reads or edits it.
#pragma once

#include <array>
#include <string_view>

namespace kova {

struct FormulaRow {
    std::string_view formula;  // equation or the short name of a rule, 9 to 188 bytes
    std::string_view meaning;  // one paragraph, no line break
};

inline constexpr std::size_t FORMULA_ROW_COUNT = 148;

extern const std::array<FormulaRow, FORMULA_ROW_COUNT> FORMULA_ROWS;

}  // namespace kova
