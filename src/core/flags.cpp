#include "core/flags.hpp"

#include <array>
#include <string>

#include "core/country_profiles.hpp"
#include "core/resources.hpp"

namespace kova {
namespace {

// Lower-case codes by COUNTRIES index, made once from the profile table.
const std::array<std::string, COUNTRY_COUNT>& lower_codes() {
    static const std::array<std::string, COUNTRY_COUNT> codes = [] {
        std::array<std::string, COUNTRY_COUNT> out;
        for (const auto& row : COUNTRY_PROFILES) {
            std::string c(row.code);
            for (char& ch : c) ch = static_cast<char>(ch - 'A' + 'a');
            out[*country_index(row.profile.name)] = std::move(c);
        }
        return out;
    }();
    return codes;
}

}  // namespace

std::optional<std::string_view> country_iso2(std::string_view country) {
    // Two older spellings that printed sheets and documents still carry.
    if (country == "Brunei Darussalam") country = "Brunei";
    if (country == "United Arab Emirates (Dubai)") country = "Gulf (UAE)";
    const auto idx = country_index(country);
    if (!idx) return std::nullopt;
    return std::string_view(lower_codes()[*idx]);
}

std::optional<std::string_view> country_for_iso2(std::string_view code) {
    const auto& codes = lower_codes();
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (codes[i] == code) return COUNTRIES[i];
    }
    return std::nullopt;
}

std::optional<std::span<const unsigned char>> flag_png(std::string_view country) {
    const auto code = country_iso2(country);
    if (!code) return std::nullopt;
    return resource("flags/" + std::string(*code) + ".png");
}

}  // namespace kova
