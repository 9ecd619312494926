// Libya's supply rule on the power factor of motive-power connections
// (GECOL, art. 24 of Decision 82/1998).
#pragma once

#include <optional>
#include <span>

#include "checks/branch_check.hpp"
#include "core/cable_card.hpp"

namespace kova {

inline constexpr double LY_PF_FLOOR = 0.80;

// Passed when the factor meets the 0.80 floor (1e-9 of slack); a factor that
// is not in (0, 1] is not judged and asks for one. The message prints the
// factor with two decimals.
RuleOutcome ly_power_factor_verdict(double power_factor);

// The legal nominal voltage of a single-phase supply (Decision 82/1998, art. 42).
inline constexpr double LY_SUPPLY_V = 220.0;

// The first card of the Libya page: the contracted capacity (kW) as a service
// current and its 1998 domestic band, and the power factor against the floor.
// Either may be absent (empty or unreadable field).
CableCard ly_capacity_card(std::optional<double> capacity_kw, std::optional<double> power_factor);

// The page's four fixed cards: what Decision 82/1998 prints and what it does not.
std::span<const InfoCard> ly_static_cards();

}  // namespace kova
