#include "earthing/conductor_resistance.hpp"

namespace kova {

double temperature_factor(Insulation ins) { return ins == Insulation::XLPE ? 1.28 : 1.20; }

std::optional<double> cu_resistance_20c(double csa_mm2) {
    // Exact match only: no nearest row, no interpolation (NaN matches nothing).
    for (const auto& [csa, r] : IEC60228_CU_RESISTANCE) {
        if (csa == csa_mm2) return r;
    }
    return std::nullopt;
}

std::optional<double> r1_plus_r2(double line_csa, double cpc_csa, double length_m, Insulation ins) {
    const auto r_line = cu_resistance_20c(line_csa);
    const auto r_cpc = cu_resistance_20c(cpc_csa);
    if (!r_line || !r_cpc) return std::nullopt;
    return length_m * ((*r_line + *r_cpc) * 0.001 * temperature_factor(ins));
}

std::optional<double> max_length_for_zs(double ze, double zs_max, double line_csa, double cpc_csa, Insulation ins) {
    const auto r_line = cu_resistance_20c(line_csa);
    const auto r_cpc = cu_resistance_20c(cpc_csa);
    if (!r_line || !r_cpc) return std::nullopt;
    const double per_metre = (*r_line + *r_cpc) * 0.001 * temperature_factor(ins);
    if (per_metre <= 0.0) return std::nullopt;
    if (zs_max - ze <= 0.0) return 0.0;
    return (zs_max - ze) / per_metre;
}

}  // namespace kova
