#include "checks/ly_supply.hpp"

#include <cmath>

#include "core/cable_text.hpp"
#include "core/text.hpp"

namespace kova {

RuleOutcome ly_power_factor_verdict(double power_factor) {
    if (!std::isfinite(power_factor) || power_factor <= 0.0 || power_factor > 1.0) {
        return {false, "Enter a power factor between 0 and 1 to judge it against GECOL's 0.80 floor.", false};
    }
    const std::string pf = fixed_text(power_factor, 2);
    if (power_factor >= LY_PF_FLOOR - 1e-9) {
        return {true,
                fill_positional("A power factor of {} meets GECOL's floor of 0.80 for motive power (art. 24 of Decision 82/1998).",
                                {pf}),
                false};
    }
    return {false,
            fill_positional("A power factor of {} is below GECOL's floor of 0.80 for motive power (art. 24 of Decision 82/1998); GECOL may require improvement, and non-compliance is re-billed on the basis of 100 % power factor.",
                            {pf}),
            false};
}

}  // namespace kova
