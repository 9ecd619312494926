// Widgets the country-check pages share.
#pragma once

#include <optional>
#include <string_view>

#include "ui/shell/ui.hpp"

namespace kova {

// A labelled number field (recorded, as number_field records) over a text
// kept in widget memory under `id`; the text goes back only when it changed.
// Gives the number the text held when the frame began.
std::optional<double> memory_number_field(Ui& ui, std::string_view id, std::string_view label, std::string_view unit);

}  // namespace kova
