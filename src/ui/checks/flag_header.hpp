// The country-flag row above the page header of the flag-header checks.
#pragma once

#include <string_view>

namespace kova {

// The flag (1.5·h by h, h the heading text size) with the heading beside it
// and, when given, a second line under the heading (strong or plain); then a
// gap of 2. Nothing at all when the country has no flag to show.
void flag_header_row(std::string_view country, std::string_view heading, std::string_view subline = {},
                     bool subline_strong = false);

}  // namespace kova
