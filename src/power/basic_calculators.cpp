#include "power/basic_calculators.hpp"

#include <cmath>
#include <cstdint>
#include <string>

#include "core/number_text.hpp"

namespace kova {
namespace {

constexpr double SQRT3 = 1.7320508075688772;
constexpr const char* POWER_NOTE = "P = V \u00b7 I \u00b7 pf";

}  // namespace

const char* power_voltage_label(bool three_phase) { return three_phase ? "Voltage (line-to-line)" : "Voltage"; }

CableCard power_card(const PowerInputs& in) {
    CableCard card;
    card.title = "Result";
    card.note = POWER_NOTE;
    const double v = in.v.value_or(0.0), pf = in.pf.value_or(0.0);
    if (in.solve_for_power) {
        const double vb = in.three_phase ? SQRT3 * v : v;
        const double d = in.i.value_or(0.0) * vb * pf;
        const double e = d / 1000;
        card.headline = fmt_num(e, 2) + " kW";
        card.lines = {{"Power: " + fmt_num(d, 0) + " W", std::isfinite(d)}, {"= " + fmt_num(e, 2) + " kW", std::isfinite(d)}};
        return card;
    }
    double ireq = INFINITY;
    if (v != 0 && pf != 0) ireq = in.p_w.value_or(0.0) / (pf * (in.three_phase ? SQRT3 * v : v));
    card.headline = fmt_num(ireq, 2) + " A";
    card.lines = {{"Required current at " + fmt_shortest(v) + " V" + (in.three_phase ? " line-to-line" : ""),
                   std::isfinite(ireq)}};
    return card;
}

CableCard energy_card(const EnergyInputs& in) {
    const double c = in.p_w.value_or(0.0) * in.hours.value_or(0.0) / 1000;
    const double rate = in.rate.value_or(0.0);
    const double daily = rate * c;
    const double monthly = rate * (c * 30);
    CableCard card;
    card.title = "Result";
    card.headline = fmt_num(daily, 2) + "/day";
    card.lines = {
        {"Daily energy: " + fmt_num(c, 2) + " kWh", std::isfinite(c)},
        {"Daily cost: " + fmt_num(daily, 2), std::isfinite(daily)},
        {"Monthly estimate (30 d): " + fmt_num(monthly, 2), std::isfinite(monthly)},
    };
    card.note = "kWh = W \u00b7 h / 1000";
    return card;
}

CableCard lighting_card(const LightingInputs& in) {
    const double total = in.lux.value_or(0.0) * in.area_m2.value_or(0.0);
    const bool lumens_ok = in.lumens && *in.lumens > 0;
    std::uint32_t n = 0;
    if (lumens_ok) {
        const double raw = std::ceil(total / *in.lumens);
        if (std::isnan(raw) || raw <= 0) {
            n = 0;
        } else if (raw >= 4294967295.0) {
            n = 4294967295u;
        } else {
            n = static_cast<std::uint32_t>(raw);
        }
    }
    double achieved = 0.0;
    if (in.area_m2 && *in.area_m2 > 0) achieved = n * in.lumens.value_or(0.0) / *in.area_m2;

    CableCard card;
    card.title = "Result";
    card.headline = std::to_string(n) + "  fixtures";
    const bool all_given = in.lux && *in.lux > 0 && in.area_m2 && *in.area_m2 > 0 && lumens_ok && std::isfinite(total);
    if (all_given) {
        card.verdict = {CardOutcome::Pass,
                        std::to_string(n) + " fixtures of " + fmt_num(*in.lumens, 0) + " lm achieve the target."};
    } else {
        card.verdict = {CardOutcome::Info, "Enter illuminance, area and lumens/fixture."};
    }
    card.lines = {
        {"Total lumens required: " + fmt_num(total, 0), std::isfinite(total)},
        {"Achieved illuminance: " + fmt_num(achieved, 0) + " lux", lumens_ok},
    };
    card.note = "lm = lux \u00b7 m\u00b2";
    return card;
}

}  // namespace kova
