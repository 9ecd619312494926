// Receptacles along a dwelling's finished walls and kitchen counters, counted
// to CE Code Rule 26-712 and Table 26-3. The count is printed for the CE Code
// only; under any other standard the card says so and counts nothing.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/cable_card.hpp"
#include "core/standards.hpp"

namespace kova {

// Which text the receptacle card may use under a standard.
enum class ReceptacleFamily : std::uint8_t { CeCode = 0, NecDerived = 1, Other = 2 };

// One entry per Standard, in the enumeration's order.
extern const std::array<ReceptacleFamily, STANDARD_COUNT> RECEPTACLE_FAMILY_BY_STANDARD;
ReceptacleFamily receptacle_family(Standard s);

// The rooms of the room list; the first four have a finished-wall rule, the
// others are exempt from it (Rule 26-712, footnote *).
inline constexpr std::array<std::string_view, 11> RECEPTACLE_ROOMS = {
    "Living room",
    "Dining room",
    "Bedroom",
    "Recreation room",
    "Kitchen (no finished-wall rule; counter rule)",
    "Bathroom (exempt — footnote *)",
    "Hallway (exempt — footnote *)",
    "Laundry room (exempt — footnote *)",
    "Water closet room (exempt — footnote *)",
    "Utility room (exempt — footnote *)",
    "Closet (exempt — footnote *)",
};
inline constexpr std::size_t FIRST_EXEMPT_ROOM = 4;

// The six measurements as typed (metres, or a count for `planned`); none for
// an empty field or one that holds no finite number.
struct ReceptacleInputs {
    std::optional<double> wall_m = std::nullopt;
    std::optional<double> planned = std::nullopt;
    std::optional<double> counter_m = std::nullopt;
    std::optional<double> island_long_m = std::nullopt;
    std::optional<double> island_short_m = std::nullopt;
    std::optional<double> height_m = std::nullopt;
};

// The "Receptacle layout — Rule 26-712" card: headline, verdict, lines (the
// refused and uncounted ones unmet) and the handbook citation.
using ReceptacleCard = CableCard;

ReceptacleCard cec_receptacle_layout(ReceptacleFamily family, Standard standard, std::size_t room,
                                     const ReceptacleInputs& in);

}  // namespace kova
