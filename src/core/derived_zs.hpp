// Maximum earth-fault loop impedance of a TN final circuit protected by a
// circuit-breaker, Zs ≤ factor × U0 / Ia, on the basis the cited edition uses:
//
//   Cmin     Zs ≤ Cmin × U0 / Ia with Cmin = 0.95: BS 7671:2018 (Table 41.3 prints
//            these values) and HD 60364-4-41:2017 411.4.4, which allow for the
//            supply voltage running below nominal
//   NoCmin   Zs ≤ U0 / Ia: the editions before the Cmin factor
//   Derived  0.8 × U0 / Ia: a derived ceiling for comparing a measured loop at
//            room temperature, not a value any code prints; the DERIVED_ZS
//            tables and the two lookups below are on this basis
//
// Ia is the breaker's instantaneous trip current: k × In with k = 5, 10, 20
// for curves B, C, D.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace kova {

enum class ZsBasis : std::uint8_t { Cmin, NoCmin, Derived };

inline constexpr double ZS_CMIN = 0.95;
inline constexpr double ZS_DERIVED_FACTOR = 0.8;

constexpr double zs_factor(ZsBasis basis) {
    switch (basis) {
        case ZsBasis::Cmin: return ZS_CMIN;
        case ZsBasis::NoCmin: return 1.0;
        case ZsBasis::Derived: return ZS_DERIVED_FACTOR;
    }
    return 1.0;
}

// The one Zs ceiling of the program, unrounded: factor × U0 / Ia.
constexpr double zs_max_ohm(ZsBasis basis, double u0_v, double trip_current_a) {
    return zs_factor(basis) * u0_v / trip_current_a;
}

// The basis in words, for the line that shows a ceiling ("Cmin 0.95 × U0 / Ia").
std::string_view zs_basis_label(ZsBasis basis);

// The basis of DERIVED_ZS_230, derived_zs_max_230 and lookup_derived_zs.
inline constexpr ZsBasis DERIVED_ZS_BASIS = ZsBasis::Derived;

struct DerivedZsRow {
    std::string_view label;
    double rating_a;
    double trip_current_a;
    double zs_max_ohm;  // rounded to two decimals, halves up
};

extern const std::array<DerivedZsRow, 12> DERIVED_ZS_230;

// Unrounded 0.8 × 230 / (k × In); the curve is the first character of the text.
std::optional<double> derived_zs_max_230(double rating_a, std::string_view curve);
// The tabulated value for a curve named in the text ("C", "Type D", "curve D")
// and a rating within 0.5 A of a table row.
std::optional<double> lookup_derived_zs(std::string_view curve, double rating_a);

}  // namespace kova
