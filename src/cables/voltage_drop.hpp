// Voltage-drop limits of every Standard in the words of its governing
// document, the limit tiers the Voltage Drop page offers, the single
// percentage of cable selection and cable run, and the drop model the three
// pages share.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/standards.hpp"

namespace kova {

struct VoltageDropRule {
    std::string wording;
    std::string_view citation;
    double limit_a;  // % of nominal voltage: lighting, or branch circuit
    double limit_b;  // other loads, or total; equals limit_a where there is one limit
};

enum class VdTier : std::uint8_t {
    Lighting,
    Other,
    PrivLighting,
    PrivOther,
    Branch,
    FeederBranch,
    Total,
    Substation,
    Terminal,
    Whole,
    OwnOrigin,
    Single,
};
std::string_view vd_tier_key(VdTier t);      // "vd2.t_lighting", ...
std::string_view vd_tier_english(VdTier t);  // "Lighting", ...

struct VdTierLimit {
    double limit;
    VdTier tier;
};

inline constexpr std::string_view ANNEX_G_DEFAULT =
    "IEC 60364-5-52 Annex G default used by the adoptions held here \u2014 national edition not verified";

VoltageDropRule voltage_drop_rule(Standard s);
VoltageDropRule vd_rule_generic(Standard s, std::string_view reason);
VoltageDropRule vd_rule_single_limit(Standard s, double limit, std::string_view citation);
VoltageDropRule vd_rule_nfc15100();
VoltageDropRule vd_rule_nec();
VoltageDropRule vd_rule_bs7671();
VoltageDropRule vd_rule_ce_code();
VoltageDropRule vd_rule_nbr5410();

std::vector<VdTierLimit> vd_tiers(Standard s);
// limit_b of the rule, or none for a generic rule (its limit is not the document's).
std::optional<double> vd_printed_limit(Standard s);
double vd_limit_pct(Standard s);

// ---- the drop model ------------------------------------------------------------

inline constexpr double COPPER_RESISTIVITY_TERM = 0.0172;  // Ω·mm²/m
inline constexpr double REACTANCE_TERM = 0.00015;          // per mm² of section, as the pages use it
inline constexpr double SQRT3 = 1.7320508075688772;

// R·cos φ + X·sin φ per metre of conductor, in ohms; cos φ clamped to 0..1
// (not a number counts as 1); +∞ for a section of 0 or less.
double drop_impedance_per_m(double csa_mm2, double cos_phi);

// The document's tabulated voltage drop in Ω per A per m (mV/A/m ÷ 1000) for
// an exact section, where the Standard's table holds one for the system.
std::optional<double> vd_tabulated_ohm_per_a_m(Standard s, double csa_mm2, bool three_phase);
// The name of that table ("BS 7671:2018 Table 4D2B"), or none.
std::optional<std::string_view> vd_table_name(Standard s);

}  // namespace kova
