#include "checks/requirements_pages.hpp"

namespace kova {

std::string labelled_gaps_line(std::span<const std::string_view> gaps) {
    std::string out = "Labelled gaps: ";
    for (std::size_t i = 0; i < gaps.size(); ++i) {
        if (i > 0) out += " · ";
        out += gaps[i];
    }
    return out;
}

}  // namespace kova
