// Copper conductor resistance and the R1+R2 of a run: the line conductor plus
// the protective conductor at operating temperature, and the longest run
// that keeps the earth-fault loop impedance within a limit.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

namespace kova {

// IEC 60228 Class 2 plain copper: nominal cross-section in mm² and maximum
// DC resistance at 20 °C in mΩ/m (the same number as Ω/km).
inline constexpr std::array<std::pair<double, double>, 14> IEC60228_CU_RESISTANCE = {{
    {1.0, 18.1}, {1.5, 12.1}, {2.5, 7.41}, {4.0, 4.61}, {6.0, 3.08}, {10.0, 1.83}, {16.0, 1.15},
    {25.0, 0.727}, {35.0, 0.524}, {50.0, 0.387}, {70.0, 0.268}, {95.0, 0.193}, {120.0, 0.153}, {150.0, 0.124},
}};

// Conductor insulation of a run: PVC (70 °C operating) or XLPE (90 °C).
enum class Insulation : std::uint8_t { PVC = 0, XLPE = 1 };

// 1 + 0.004·(T − 20) at 70 °C and 90 °C, held as the two constants.
double temperature_factor(Insulation ins);

// The 20 °C resistance of a cross-section that is exactly a table row.
std::optional<double> cu_resistance_20c(double csa_mm2);

// R1+R2 in Ω at operating temperature over a route length in metres (the
// length is not checked: callers validate it).
std::optional<double> r1_plus_r2(double line_csa, double cpc_csa, double length_m, Insulation ins);

// The longest run in metres for which Ze + R1+R2 stays within Zs max; 0 when
// Ze alone reaches the limit; none for a cross-section off the table.
std::optional<double> max_length_for_zs(double ze, double zs_max, double line_csa, double cpc_csa, Insulation ins);

}  // namespace kova
