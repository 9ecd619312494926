#include "ui/demand/demand_fields.hpp"

#include "core/i18n.hpp"
#include "demand/demand_text.hpp"
#include "ui/shell/widgets.hpp"

namespace kova {

void first_number_only_note(const App& app, const Ui& ui, std::string_view id) {
    const auto text = ui.memory.text(id);
    if (!text || !holds_several_numbers(*text)) return;
    error_note(t(app, "demand.first_number_only",
                 "Only the first number counts here: a comma separates numbers, so write decimals with a point "
                 "(1.5, not 1,5)."),
               true);
}

}  // namespace kova
