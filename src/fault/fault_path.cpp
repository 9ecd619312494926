#include "fault/fault_path.hpp"

#include <cmath>

namespace kova {
namespace {

void append_split(std::vector<double>& out, double z, double x_over_r) {
    double r = 0.0;
    double x = 0.0;
    if (z > 0) {
        r = z / std::sqrt(1.0 + x_over_r * x_over_r);
        x = x_over_r * r;
    }
    out.push_back(r);
    out.push_back(x);
}

}  // namespace

std::vector<double> fault_path_impedances(double un_v, double s_kq_mva, std::optional<SupplyTransformer> transformer,
                                          double source_x_over_r, double transformer_x_over_r,
                                          std::span<const CableSegment> segments, double conductor_temp_c) {
    std::vector<double> out;
    if (un_v > 0 && s_kq_mva > 0) append_split(out, un_v * un_v / (s_kq_mva * 1e6), source_x_over_r);
    if (transformer && un_v > 0 && transformer->rated_kva > 0 && transformer->uk_percent > 0) {
        const double z_t = (transformer->uk_percent / 100.0) * un_v * un_v / (transformer->rated_kva * 1000.0);
        append_split(out, z_t, transformer_x_over_r);
    }
    const double temp_factor = 1.0 + RESISTANCE_TEMP_COEFF * (conductor_temp_c - 20.0);
    for (const CableSegment& s : segments) {
        if (!(s.csa_mm2 > 0) || !(s.length_m > 0)) continue;
        const double rho = s.aluminium ? ALUMINIUM_RESISTIVITY_20C : COPPER_RESISTIVITY_20C;
        const double x_per_m = s.x_mohm_per_m > 0 ? s.x_mohm_per_m : DEFAULT_CABLE_X_MOHM_PER_M;
        out.push_back(rho * temp_factor * s.length_m / s.csa_mm2);
        out.push_back(x_per_m * s.length_m / 1000.0);
    }
    return out;
}

double impedance_magnitude(std::span<const double> pairs) {
    double r = 0.0;
    double x = 0.0;
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
        r += pairs[i];
        x += pairs[i + 1];
    }
    return std::hypot(r, x);
}

}  // namespace kova
