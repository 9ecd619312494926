#include "ui/checks/check_widgets.hpp"

#include <string>

#include "ui/shell/widgets.hpp"

namespace kova {

std::optional<double> memory_number_field(Ui& ui, std::string_view id, std::string_view label,
                                          std::string_view unit) {
    const std::string before = ui.memory.text(id).value_or(std::string());
    std::string text = before;
    const std::optional<double> value = number_field(label, text, unit);
    if (text != before) ui.memory.set_text(id, std::move(text));
    return value;
}

}  // namespace kova
