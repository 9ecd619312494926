// Indonesia's PUIL 2011 branch rows and India's IS 732 sub-circuit rows: rows
// that carry more than a branch rule holds, with the verdicts, lines and
// card that read them.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "checks/branch_check.hpp"
#include "core/cable_card.hpp"

namespace kova {

// A PUIL 2011 branch: the section with the current-carrying capacity (KHA)
// and the device rating that Tabel 7.3-4 pairs with it.
struct PuilBranchRule {
    std::string_view label;
    double min_csa_mm2 = 0.0;
    double kha_a = 0.0;
    double device_rating_a = 0.0;  // the verdict's limit
    std::uint8_t rcd_required = 0;  // GPAS (RCD) needed
    std::uint8_t wet_area = 0;      // bathroom or water-heater branch
};
// The Indonesia table in combo order (PUIL Tabel 7.3-4, hlm. 523).
inline constexpr PuilBranchRule PUIL_RULES[] = {
    {"Lighting branch (penerangan)", 1.5, 18, 10, 0, 0},
    {"Socket branch (kotak kontak)", 2.5, 26, 20, 1, 0},
    {"Kitchen socket branch", 2.5, 26, 20, 1, 0},
    {"Bathroom socket (kamar mandi)", 2.5, 26, 20, 1, 1},
    {"Water heater branch", 4.0, 34, 25, 1, 1},
    {"Air conditioner branch", 4.0, 34, 25, 0, 0},
};

RuleOutcome puil_branch_verdict(const PuilBranchRule& row, double rating_a, bool gpas_fitted);
std::string puil_branch_line(const PuilBranchRule& row);
// "Conductor & protection": the chosen row's line, then the fixed lines.
CableCard puil_conductor_card(const PuilBranchRule& row);

// An IS 732 sub-circuit: typical MCB and section with the 7.3.1/7.3.2 limits.
struct SubCircuitRule {
    std::string_view label;
    double min_csa_mm2 = 0.0;
    double max_breaker_a = 0.0;
    double max_load_w = 0.0;
    std::uint32_t max_points = 0;
    std::uint8_t rcd_required = 0;  // the 30 mA RCCB
};
// The India table in combo order (IS 732 7.3.1 / 7.3.2).
inline constexpr SubCircuitRule IS732_RULES[] = {
    {"Light/fan sub-circuit", 1.5, 6, 800, 10, 0},
    {"5 A socket sub-circuit", 1.5, 6, 800, 8, 1},
    {"16 A power sub-circuit (AC, geyser)", 4.0, 16, 3000, 2, 1},
    {"20 A heavy outlet (oven, split AC)", 6.0, 20, 3000, 1, 1},
    {"Kitchen dedicated 16 A appliance", 4.0, 16, 3000, 1, 1},
};

RuleOutcome is732_branch_verdict(const SubCircuitRule& row, double mcb_a, std::uint32_t points, double load_w,
                                 bool rccb_fitted);
std::string is732_limits_line(const SubCircuitRule& row);
// A whole count of 0 or more as the verdict takes it (beyond the range: the largest).
std::uint32_t is732_points(double points);

}  // namespace kova
