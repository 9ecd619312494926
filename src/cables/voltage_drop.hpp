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
//
// ΔU = b · (R·cos φ + X·sin φ) · L · I, b = 2 single-phase, √3 three-phase,
// with R and X as the document the page cites takes them:
// - IEC 60364-5-52:2009 Annex G: R = ρ1 / S with ρ1 = 1.25 × ρ at 20 °C
//   (0.0225 Ω·mm²/m copper, 0.036 aluminium), X = λ = 0.08 mΩ/m;
// - AWG conductors: NFPA 70 (NEC) Chapter 9 Table 9 (75 °C, PVC conduit);
// - BS 7671: its tabulated (mV/A/m)r and (mV/A/m)x, Appendix 4 section 6.

inline constexpr double SQRT3 = 1.7320508075688772;
inline constexpr double ANNEX_G_RHO1_COPPER = 0.0225;     // Ω·mm²/m
inline constexpr double ANNEX_G_RHO1_ALUMINIUM = 0.036;   // Ω·mm²/m
inline constexpr double ANNEX_G_REACTANCE = 0.00008;      // Ω/m per conductor

enum class ConductorMetal : std::uint8_t { Copper, Aluminium };

struct DropModel {
    double ohm_per_a_m;         // ΔU per ampere per metre of run, b included; +∞ when unusable
    std::string basis;          // the document, table and values the figure comes from
    bool tabulated = false;     // the document's own voltage-drop table
    std::optional<std::string> note;  // a disclosure where the table is read beyond what it prints
};

// cos φ must lie in (0, 1]; sin φ = √(1 − cos² φ).
DropModel annex_g_drop(double csa_mm2, ConductorMetal metal, bool three_phase, double cos_phi);
// The drop model of the conductor at `row_index` of the Standard's wire table
// (the first row when the index is outside it).
DropModel wire_drop_model(Standard s, std::size_t row_index, bool three_phase, double cos_phi);

// The document's own mV/A/m table where the Standard has one: its name
// ("BS 7671:2018 Table 4D2B"), or none.
std::optional<std::string_view> vd_table_name(Standard s);

}  // namespace kova
