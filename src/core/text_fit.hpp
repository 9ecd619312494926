// Shortening a label to a width with an ellipsis, preferring a word boundary.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace kova {

struct FittedLabel {
    std::string text;
    bool shortened = false;
};

// `measure` gives the drawn width of a text in the row's font.
FittedLabel fit_label(std::string_view label, float width, const std::function<float(std::string_view)>& measure);

}  // namespace kova
