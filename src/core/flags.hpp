// National flags held in the program, found by country name.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace kova {

// The lower-case two-letter code of a country named as in COUNTRIES (plus
// "Brunei Darussalam" and "United Arab Emirates (Dubai)"); none otherwise.
std::optional<std::string_view> country_iso2(std::string_view country);
// The country (as spelt in COUNTRIES) whose lower-case code this is.
std::optional<std::string_view> country_for_iso2(std::string_view code);
// The PNG bytes of that country's flag; none when the name has no code.
std::optional<std::span<const unsigned char>> flag_png(std::string_view country);

struct PngSize {
    std::uint32_t width, height;
};
// Width and height from a PNG's header chunk (IHDR), when the bytes are such
// a file and neither is zero.
std::optional<PngSize> png_size(std::span<const unsigned char> png);

}  // namespace kova
