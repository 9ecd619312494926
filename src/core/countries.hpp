// The 131 selectable countries, the older list the settings file may still
// count in, and the user-interface languages each country offers.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace kova {

inline constexpr std::size_t COUNTRY_COUNT = 131;
inline constexpr std::size_t LAST_COUNTRY = COUNTRY_COUNT - 1;

// Alphabetical; the index is persisted as `country_idx`.
extern const std::array<std::string_view, COUNTRY_COUNT> COUNTRIES;
// The country list of the older version, by the index it stored.
extern const std::array<std::string_view, COUNTRY_COUNT> OLD_COUNTRIES;

inline std::size_t clamp_country(std::size_t idx) { return idx > LAST_COUNTRY ? LAST_COUNTRY : idx; }
inline std::string_view country_at(std::size_t idx) { return COUNTRIES[clamp_country(idx)]; }

// Index of a name in COUNTRIES, exact bytes.
std::optional<std::size_t> country_index(std::string_view name);
// Index of a name in COUNTRIES, ignoring ASCII case.
std::optional<std::size_t> country_index_ignore_case(std::string_view name);
// Position in COUNTRIES of the name an older version stored at `old_index`.
std::optional<std::size_t> migrate_country_index(std::size_t old_index);

// Languages offered for a country (never empty); ["English"] for unknown names.
std::span<const std::string_view> country_languages(std::string_view country);
// The UI language name for a country index and a language index, both clamped.
std::string_view ui_language(std::size_t country_idx, std::size_t language_idx);

bool equals_ignore_ascii_case(std::string_view a, std::string_view b);

}  // namespace kova
