// Number text helpers of the demand pages.
#pragma once

#include <string>
#include <string_view>

namespace kova {

// fmt_compact for a finite value; an em dash where a sum of typed values
// overflowed, so no page ever prints "inf".
std::string compact_or_dash(double x);
// Whether a field read as a list holds more than one number (only the first
// counts where the field takes one value).
bool holds_several_numbers(std::string_view text);

}  // namespace kova
