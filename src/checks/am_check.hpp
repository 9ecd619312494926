// Armenia's design-load check: the design load of the flats on a line from the
// specific loads of HHSN 43-01-2025 table 6, the service current at the printed
// 380/220 V pair, the voltage drop of one copper run against clause 152, and a
// measured voltage against the ±10 % window of clause 151. The cards are
// computed here without drawing; ui/checks/pages_am_check.cpp draws them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kova {

struct AmCooking {
    std::string_view label;
    std::uint8_t code;  // the row of AM_SPECIFIC_LOADS
};
extern const std::array<AmCooking, 4> AM_COOKING_INSTALLATIONS;
// Flat counts of table 6's columns; the first holds up to 5 flats, the last from 1000.
extern const std::array<double, 14> AM_FLAT_COUNTS;
// kW per flat, one row per cooking code.
extern const std::array<std::array<double, 14>, 4> AM_SPECIFIC_LOADS;

// The specific load v (kW per flat) for n flats, interpolated between the
// printed counts; 0 for a count that is not a finite number.
double am_specific_load(double flats, std::uint8_t code);
// n × v(n) with n taken as at least one flat; none for a count of 0 or less or not finite.
std::optional<double> am_design_load(double flats, std::uint8_t code);

inline constexpr double AM_U1_V = 220.0;
inline constexpr double AM_U3_V = 380.0;
inline constexpr double AM_SQRT3 = 1.7320508075688772;
inline constexpr double AM_U3_ROOT3_V = 658.1793068761733;  // √3 × 380
inline constexpr double AM_CU_RESISTIVITY = 0.0225;         // ohm·mm²/m, the conventional 70 °C value

enum class AmVerdict : std::uint8_t { Pass, Fail, Info };

// One card as the user sees it.
struct AmCard {
    std::string title;
    std::string headline;
    AmVerdict verdict = AmVerdict::Info;
    std::string verdict_text;
    std::vector<std::string> lines;
    std::string citation;
};

// The page's inputs as the fields parse them (none: empty or not a number).
struct AmInputs {
    std::optional<double> flats;
    std::uint64_t cooking_idx = 0;
    std::optional<double> power_factor;
    std::optional<double> csa_mm2;
    std::optional<double> length_m;
    std::uint64_t lighting_idx = 0;  // 0 other consumers, 1 lighting
    std::optional<double> measured_v;
};

struct AmResult {
    AmCard load;                    // card 1
    AmCard drop;                    // card 2
    std::optional<AmCard> voltage;  // card 6, only for a measured voltage
    double design_kw = 0.0;
    double i3_a = 0.0, i1_a = 0.0;
    bool design_current = false;  // card 1 computed a load; card 2 reads it
};
AmResult am_check(const AmInputs& in);

// The four reference cards, which take no input.
AmCard am_governing_card();
AmCard am_supply_card();
AmCard am_earthing_card();
AmCard am_gaps_card();

struct AmSource {
    std::string_view name;
    std::string_view address;
};
extern const std::array<AmSource, 8> AM_SOURCES;
// "{name} — {address}", one per source, in order.
std::vector<std::string> am_source_entries(std::span<const AmSource> sources);

}  // namespace kova
