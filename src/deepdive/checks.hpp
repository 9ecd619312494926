// The arithmetic the deep-dive calculators share: a feeder and a branch limb
// of voltage drop, a reading against a printed ceiling or minimum, and the
// electrode ceiling that a 50 V touch voltage gives with an RCD's rating.
#pragma once

#include <optional>

namespace kova {

// The allowance every printed percentage limit is compared with.
inline constexpr double LIMIT_ALLOWANCE = 1e-9;
inline bool within_limit(double value, double limit) { return value <= limit + LIMIT_ALLOWANCE; }

// Drop over a feeder and a branch on one service: k = 2 single-phase, √3
// three-phase; resistance in ohm/km (numerically the same as mV/A/m).
struct TwoLimbDrop {
    double base_v = 0;
    double k = 2;
    double feeder_v = 0, branch_v = 0;
    double feeder_pct = 0, branch_pct = 0;
    double total_v() const { return feeder_v + branch_v; }
    double total_pct() const { return feeder_pct + branch_pct; }
};
TwoLimbDrop two_limb_drop(double base_v, bool three_phase, double current_a, double feeder_m, double branch_m,
                          double ohm_per_km);

// The four drop inputs as typed (none where the text is not a number).
struct DropInputs {
    std::optional<double> current_a, feeder_m, branch_m, ohm_per_km;
};
// Judged only when all four are numbers, none negative, and the resistance
// above 0; none otherwise (the card awaits its inputs).
std::optional<TwoLimbDrop> judged_drop(double base_v, bool three_phase, const DropInputs& in);

// A reading held against a printed or computed figure.
enum class Reading {
    Absent,      // no number typed
    NotReading,  // a number no instrument reads (negative, or 0 where 0 is refused)
    Within,      // at or below a ceiling, at or above a minimum
    Outside,     // above the ceiling, below the minimum
};
// `zero_reads`: whether 0 counts as a reading (a continuity lead does not).
Reading against_ceiling(std::optional<double> value, double ceiling, bool zero_reads, double allowance = 0);
Reading against_minimum(std::optional<double> value, double minimum, bool zero_reads);

// RA x I-delta-n <= touch limit: the electrode ceiling in ohm for an RCD
// rating in mA, and the touch voltage a reading gives.
struct TouchVoltage {
    double ceiling_ohm = 0;
    double touch_v = 0;
    bool within = false;  // reading at or below the ceiling, unrounded
};
// None when the rating is not a positive number.
std::optional<TouchVoltage> touch_voltage_check(double reading_ohm, double rcd_ma, double touch_limit_v = 50);

}  // namespace kova
