// The Ecuador branch rules: besides the device maximum of the circuit class,
// the device against the cable's ampacity (In ≤ Iz) and the number of points
// on the circuit against the class limit.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "checks/branch_check.hpp"

namespace kova {

struct EcuadorBranchRule {
    std::string_view label;
    std::string_view kind;  // "lighting", "sockets" or "special": the noun of the points sentence
    double min_csa_mm2 = 0.0;
    double max_breaker_a = 0.0;
    double cable_ampacity_a = 0.0;  // the conductor's NEC 310-16 75 °C ampacity
    double max_points = 0.0;        // points or outlets on one circuit; 0: no limit
};

// The circuit classes, in the order the circuit list shows them.
std::span<const EcuadorBranchRule> ecuador_branch_rules();

// Maximum, then In ≤ Iz, then the points limit; every comparison strict.
RuleOutcome ec_branch_verdict(const EcuadorBranchRule& row, double rating_a, double points);

}  // namespace kova
