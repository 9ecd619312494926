// Field helpers the demand pages share.
#pragma once

#include <string_view>

#include "core/app.hpp"
#include "ui/shell/ui.hpp"

namespace kova {

// Under a field that takes one number but reads its text as a list: a red
// note when the text holds more than one number, since a comma separates
// numbers there and only the first one counts.
void first_number_only_note(const App& app, const Ui& ui, std::string_view id);

}  // namespace kova
