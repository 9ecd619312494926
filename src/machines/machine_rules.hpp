// The per-standard choices of the motor, transformer, generator and UPS
// pages, one row per Standard in value order, so a Standard cannot fall into
// two families of one rule or into none.
#pragma once

#include <array>
#include <cstdint>

#include "core/standards.hpp"

namespace kova {

// Which overload-relay rule the motor OLR page applies.
enum class OlrFamily : std::uint8_t { Iec = 0, Bs7671 = 1, AsNzs = 2, Nec = 3 };

struct StandardMachineRules {
    Standard standard;
    OlrFamily olr;
    std::uint8_t capacitor_profile;  // index into CAPACITOR_PROFILES
};

extern const std::array<StandardMachineRules, STANDARD_COUNT> STANDARD_MACHINE_RULES;

inline const StandardMachineRules& machine_rules(Standard s) { return STANDARD_MACHINE_RULES[index_of(s)]; }

}  // namespace kova
