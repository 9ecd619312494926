// Country names in the languages that offer localised names (generated from
// Unicode CLDR by tools/gen_country_names.py into src/core/data/country_names.cpp).
#pragma once

#include <array>
#include <string_view>

#include "core/countries.hpp"

namespace kova {

inline constexpr std::size_t COUNTRY_NAME_LANGUAGE_COUNT = 77;

struct CountryNameList {
    std::string_view language;
    // By COUNTRIES index; empty where the language has no name for the country.
    std::array<std::string_view, COUNTRY_COUNT> names;
};

extern const std::array<CountryNameList, COUNTRY_NAME_LANGUAGE_COUNT> COUNTRY_NAME_LISTS;

}  // namespace kova
