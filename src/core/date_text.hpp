// Dates as the footer and documents show them: day-month name-year.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kova {

// "1-May-2024"; month names in English, German, French, Spanish, Portuguese,
// Italian, Dutch, Polish, Russian and Turkish (English for other languages);
// a month outside 1-12 gives "1-2024".
std::string format_date(std::int32_t year, std::uint32_t month, std::uint32_t day, std::string_view language);

}  // namespace kova
