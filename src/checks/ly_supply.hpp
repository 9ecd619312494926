// Libya's supply rule on the power factor of motive-power connections
// (GECOL, art. 24 of Decision 82/1998).
#pragma once

#include "checks/branch_check.hpp"

namespace kova {

inline constexpr double LY_PF_FLOOR = 0.80;

// Passed when the factor meets the 0.80 floor (1e-9 of slack); a factor that
// is not in (0, 1] is not judged and asks for one. The message prints the
// factor with two decimals.
RuleOutcome ly_power_factor_verdict(double power_factor);

}  // namespace kova
