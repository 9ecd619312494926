// The 112 electrical installation codes the calculators follow.
//
// The value order is persisted indirectly (pages index their own per-standard
// tables with it), so it is fixed; the settings file stores the code text.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace kova {

enum class Standard : std::uint8_t {
#define KV_STANDARD(code, name, home) code,
#include "core/data/standards.def"
#undef KV_STANDARD
};

inline constexpr std::size_t STANDARD_COUNT = 112;

// Selector order of the top bar (not the value order).
extern const std::array<Standard, STANDARD_COUNT> ALL_STANDARDS;

std::string_view standard_code(Standard s);
// Exact, case-sensitive match of the whole text; anything else gives NEC.
Standard parse_standard_code(std::string_view code);
std::string_view standard_name(Standard s);
// Home country as spelt in COUNTRIES; "IEC (International)" for IEC.
std::string_view standard_country(Standard s);

// Number of conductor sizes the wire pages offer for a standard
// (13 for the North American families, 11 otherwise).
std::size_t conductor_size_limit(Standard s);
// Keeps a conductor index inside the standard's list.
std::size_t clamp_size_idx(std::size_t size_idx, Standard s);

// The standard that fits a country (exact, case-sensitive name).
Standard recommended_standard(std::string_view country);

inline std::size_t index_of(Standard s) { return static_cast<std::size_t>(s); }

}  // namespace kova
