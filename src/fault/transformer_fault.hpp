// Prospective short-circuit current at a transformer's secondary terminals,
// by the arithmetic of the selected standard's rule family, and the main
// device's breaking capacity checked against it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/rule_family.hpp"

namespace kova {

// IEC 60909-0:2016 Table 1 maximum voltage factor: up to 1000 V, above 1 kV.
inline constexpr std::array<double, 2> VOLTAGE_FACTOR_C = {1.05, 1.10};
// Lower end of the Z% practice band: other numeric families, NEC. The upper end is 6 %.
inline constexpr std::array<double, 2> Z_BAND_LOW = {4.0, 2.0};
inline constexpr double Z_BAND_HIGH = 6.0;

struct TransformerFaultInputs {
    double kva = 0.0;
    double volts = 0.0;  // line-to-line on three phases, line-to-neutral on one
    double z_pct = 0.0;
    std::optional<double> supply_mva;  // present only when entered and above 0
    std::optional<double> device_ka;   // present only when entered and above 0
    bool three_phase = true;
    std::string phase_label;
    std::string language;
};

enum class DeviceVerdict : std::uint8_t { Covered = 0, NotChecked = 1, Exceeded = 2 };

struct TransformerFaultLine {
    std::string text;
    bool ok = true;
};

struct TransformerFaultResult {
    std::string headline;
    std::string summary;
    std::vector<TransformerFaultLine> lines;
    std::string citation;
    DeviceVerdict device_verdict = DeviceVerdict::NotChecked;
    double ik_a = 0.0;
};

// Clause of the breaking-capacity rule and the result card's citation, by
// numeric family (fixed English).
std::string_view breaking_capacity_clause(RuleFamily f);
std::string_view fault_level_citation(RuleFamily f);

// "I″k = 9.47 kA" and the like, for a numeric family.
std::string fault_headline(RuleFamily f, double ik_amps);

// None for an advisory family or unusable input (voltage, kVA or Z% not above
// 0, a current that is not a positive finite number).
std::optional<TransformerFaultResult> transformer_fault_level(RuleFamily family, const TransformerFaultInputs& in);

}  // namespace kova
