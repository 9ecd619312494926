#include "core/flags.hpp"

#include <algorithm>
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

std::optional<PngSize> png_size(std::span<const unsigned char> b) {
    static constexpr unsigned char SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (b.size() < 24 || !std::equal(SIGNATURE, SIGNATURE + 8, b.begin())) return std::nullopt;
    if (b[12] != 'I' || b[13] != 'H' || b[14] != 'D' || b[15] != 'R') return std::nullopt;
    const auto be32 = [&](std::size_t i) {
        return (std::uint32_t{b[i]} << 24) | (std::uint32_t{b[i + 1]} << 16) | (std::uint32_t{b[i + 2]} << 8) |
               std::uint32_t{b[i + 3]};
    };
    const PngSize size{be32(16), be32(20)};
    if (size.width == 0 || size.height == 0) return std::nullopt;
    return size;
}

}  // namespace kova
