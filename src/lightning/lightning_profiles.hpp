// The lightning-protection document behind every Standard: which document
// governs, what it is cited by, and whether the lightning page calculates it.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/standards.hpp"

namespace kova {

struct LightningProfile {
    std::string_view document;  // short name, shown in the governing line and notices
    std::string_view cites;     // English citation text
    std::string_view stance;    // why the page does or does not calculate it
    std::string_view notes;     // one line of advice
    std::string_view cites_key;
    std::string_view stance_key;
    std::string_view notes_key;
    std::uint8_t id = 0;  // 0..27; the page dispatches on it
};

struct LightningFamilyName {
    std::string_view key;
    std::string_view name;
};

inline constexpr std::size_t LIGHTNING_PROFILE_COUNT = 28;

// One record per profile id.
extern const std::array<LightningProfile, LIGHTNING_PROFILE_COUNT> LIGHTNING_PROFILES;
// The profile id of every Standard, indexed by the Standard's value.
extern const std::array<std::uint8_t, STANDARD_COUNT> LIGHTNING_PROFILE_BY_STANDARD;
// The method-family name of every profile id.
extern const std::array<LightningFamilyName, LIGHTNING_PROFILE_COUNT> LIGHTNING_FAMILY_NAMES;

const LightningProfile& lightning_profile(Standard s);

// Profile ids the page treats on their own.
namespace lps_profile {
inline constexpr std::uint8_t IEC = 0;
inline constexpr std::uint8_t EN = 1;
inline constexpr std::uint8_t NFC17102 = 2;
inline constexpr std::uint8_t NBR5419 = 3;
inline constexpr std::uint8_t AS1768 = 5;
inline constexpr std::uint8_t GB50057 = 7;
inline constexpr std::uint8_t JIS = 8;
inline constexpr std::uint8_t SO153 = 9;
inline constexpr std::uint8_t BNBC = 20;
}  // namespace lps_profile

}  // namespace kova
