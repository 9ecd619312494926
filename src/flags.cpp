#include "flags.hpp"

#include <string>

#include "resources.hpp"

namespace kova {

std::optional<std::string_view> country_iso2(std::string_view country) {
    (void)country;
    return std::nullopt;  // the country codes arrive with the country profiles
}

std::optional<std::span<const unsigned char>> flag_png(std::string_view country) {
    const auto code = country_iso2(country);
    if (!code) return std::nullopt;
    return resource("flags/" + std::string(*code) + ".png");
}

}  // namespace kova
