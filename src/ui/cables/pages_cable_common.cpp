#include "ui/cables/pages_cable_common.hpp"

#include <span>
#include <string_view>
#include <vector>

#include "cables/cable_rules.hpp"

namespace kova {

void wire_combo_rows(Ui&, Standard s, std::size_t& selected) {
    std::vector<std::string_view> labels;
    for (const WireRow& row : wire_table(s)) labels.push_back(row.label);
    if (auto i = wrapped_selectables(std::span<const std::string_view>(labels), selected, "wire_combo_rows")) {
        selected = *i;
    }
}

}  // namespace kova
