// The impedance of a radial supply, element by element, in the manner of
// IEC 60909-0: network feeder, an optional transformer, then cable segments.
#pragma once

#include <optional>
#include <span>
#include <vector>

namespace kova {

struct CableSegment {
    double csa_mm2 = 0.0;
    double length_m = 0.0;
    double x_mohm_per_m = 0.0;  // 0 or less: the default 0.08 mΩ/m
    bool aluminium = false;
};

struct SupplyTransformer {
    double rated_kva = 0.0;
    double uk_percent = 0.0;
};

// Resistivities at 20 °C in Ω·mm²/m: annealed copper 1/58 (IEC 60028) and
// aluminium; resistance rises by 0.004 per kelvin above 20 °C.
inline constexpr double COPPER_RESISTIVITY_20C = 0.017241;
inline constexpr double ALUMINIUM_RESISTIVITY_20C = 0.0283;
inline constexpr double RESISTANCE_TEMP_COEFF = 0.004;
inline constexpr double DEFAULT_CABLE_X_MOHM_PER_M = 0.08;

// (R, X) pairs in ohms: the source, the transformer, then each segment kept.
// An element with missing or non-positive data adds no pair.
std::vector<double> fault_path_impedances(double un_v, double s_kq_mva, std::optional<SupplyTransformer> transformer,
                                          double source_x_over_r, double transformer_x_over_r,
                                          std::span<const CableSegment> segments, double conductor_temp_c);

// √((ΣR)² + (ΣX)²) over the pairs; 0 for an empty list.
double impedance_magnitude(std::span<const double> pairs);

}  // namespace kova
