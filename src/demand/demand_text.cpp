#include "demand/demand_text.hpp"

#include <cmath>

#include "core/number_text.hpp"

namespace kova {

std::string compact_or_dash(double x) { return std::isfinite(x) ? fmt_compact(x) : "\u2014"; }

bool holds_several_numbers(std::string_view text) { return parse_number_list(text).size() > 1; }

}  // namespace kova
