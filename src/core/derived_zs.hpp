// Maximum earth fault loop impedance derived from a circuit breaker's
// instantaneous trip current at U0 = 230 V: Zs max = 0.8 x 230 / (k x In),
// with k = 5, 10, 20 for curves B, C, D.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace kova {

struct DerivedZsRow {
    std::string_view label;
    double rating_a;
    double trip_current_a;
    double zs_max_ohm;  // rounded to two decimals, halves up
};

extern const std::array<DerivedZsRow, 12> DERIVED_ZS_230;

// Unrounded 184 / (k x In); the curve is the first character of the text.
std::optional<double> derived_zs_max_230(double rating_a, std::string_view curve);
// The tabulated value for a curve named in the text ("C", "Type D", "curve D")
// and a rating within 0.5 A of a table row.
std::optional<double> lookup_derived_zs(std::string_view curve, double rating_a);

}  // namespace kova
