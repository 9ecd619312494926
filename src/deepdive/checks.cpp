#include "deepdive/checks.hpp"

#include <cmath>

#include "cables/voltage_drop.hpp"

namespace kova {

TwoLimbDrop two_limb_drop(double base_v, bool three_phase, double current_a, double feeder_m, double branch_m,
                          double ohm_per_km) {
    TwoLimbDrop d;
    d.base_v = base_v;
    d.k = three_phase ? SQRT3 : 2.0;
    d.feeder_v = d.k * current_a * (feeder_m * ohm_per_km / 1000.0);
    d.branch_v = d.k * current_a * (branch_m * ohm_per_km / 1000.0);
    if (base_v > 0) {
        d.feeder_pct = d.feeder_v / base_v * 100.0;
        d.branch_pct = d.branch_v / base_v * 100.0;
    }
    return d;
}

std::optional<TwoLimbDrop> judged_drop(double base_v, bool three_phase, const DropInputs& in) {
    if (!in.current_a || !in.feeder_m || !in.branch_m || !in.ohm_per_km) return std::nullopt;
    if (*in.current_a < 0 || *in.feeder_m < 0 || *in.branch_m < 0 || !(*in.ohm_per_km > 0)) return std::nullopt;
    return two_limb_drop(base_v, three_phase, *in.current_a, *in.feeder_m, *in.branch_m, *in.ohm_per_km);
}

namespace {

bool is_reading(double v, bool zero_reads) { return std::isfinite(v) && (zero_reads ? v >= 0 : v > 0); }

}  // namespace

Reading against_ceiling(std::optional<double> value, double ceiling, bool zero_reads, double allowance) {
    if (!value) return Reading::Absent;
    if (!is_reading(*value, zero_reads)) return Reading::NotReading;
    return *value <= ceiling + allowance ? Reading::Within : Reading::Outside;
}

Reading against_minimum(std::optional<double> value, double minimum, bool zero_reads) {
    if (!value) return Reading::Absent;
    if (!is_reading(*value, zero_reads)) return Reading::NotReading;
    return *value >= minimum ? Reading::Within : Reading::Outside;
}

std::optional<TouchVoltage> touch_voltage_check(double reading_ohm, double rcd_ma, double touch_limit_v) {
    if (!std::isfinite(rcd_ma) || !(rcd_ma > 0)) return std::nullopt;
    TouchVoltage t;
    t.ceiling_ohm = touch_limit_v / (rcd_ma / 1000.0);
    t.touch_v = rcd_ma * reading_ohm / 1000.0;
    t.within = !(reading_ohm > t.ceiling_ohm);
    return t;
}

}  // namespace kova
