#include "earthing/touch_voltage.hpp"

#include <algorithm>
#include <cmath>

#include "core/cable_text.hpp"
#include "core/i18n.hpp"
#include "core/number_text.hpp"

namespace kova {

std::string touch_time_text(double seconds) {
    if (std::isinf(seconds)) return "\u221e";
    if (seconds < 1.0) return fixed_text(seconds * 1000.0, 0) + " ms";
    return fixed_text(seconds, 2) + " s";
}

std::string fault_current_text(double amps) {
    if (std::isinf(amps)) return "\u221e";
    if (std::fabs(amps) >= 1000.0) return fixed_text(amps / 1000.0, 2) + " kA";
    return fixed_text(amps, 1) + " A";
}

CableCard touch_voltage_card(const TouchVoltageInputs& in, std::string_view title, std::string_view language) {
    auto t = [&](std::string_view key, std::string_view en) { return tr_or(key, en, language); };
    const double ul = in.special_location ? 25.0 : 50.0;
    const double tl = in.final_circuit ? 0.4 : 5.0;
    const double uo = std::max(in.uo, 0.0);
    const double z_line = std::max(in.z_line, 0.0);
    const double z_pe = std::max(in.z_pe, 0.0);
    const double i2t = std::max(in.i2t, 0.0);
    const double zs = z_line + z_pe;

    CableCard c;
    c.title = std::string(title);
    c.note =
        "IEC 60364-4-41 cl. 411.3.2 / Table 41.1 (0.4 s final circuits \u2264 63 A, 5 s distribution) and cl. 411.5.3 "
        "(50 V conventional touch-voltage limit; 25 V in special locations). BS 7671 Table 41.1 mirrors the times; Part "
        "7 applies the 25 V limit.";
    auto ask = [&] {
        c.verdict = {CardOutcome::Info, t("tv.need_inputs",
                                          "Enter Uo above 0 V and line and PE impedances whose sum Zs is above 0 \u03a9.")};
        return c;
    };
    // A loop of no impedance or a supply of no voltage is not a circuit: the
    // figures would be infinite, so the card asks for real values instead.
    if (!(zs > 0.0) || !(uo > 0.0)) {
        return ask();
    }
    const double current = uo / zs;
    const double ut = uo * z_pe / zs;
    const double time = i2t / (current * current);
    if (!std::isfinite(current) || !std::isfinite(ut) || !std::isfinite(time)) {
        return ask();
    }
    const bool touch_ok = ut < ul;
    const bool time_ok = time <= tl;
    const std::string time_text = touch_time_text(time);
    c.headline = "Ut = " + fixed_text(ut, 1) + " V \u00b7 t = " + time_text;
    if (touch_ok && time_ok) {
        c.verdict = {CardOutcome::Pass, t("tv.verdict_pass",
                                          "Touch voltage and disconnection time are both within the IEC 60364-4-41 "
                                          "limits.")};
    } else {
        c.verdict = {CardOutcome::Fail, t("tv.verdict_fail",
                                          "A limit is exceeded \u2014 lower Zs (shorter run, larger PE), or fit a device "
                                          "that clears faster.")};
    }
    c.lines.push_back({t("tv.zs", "Fault loop impedance Zs") + ": " + fixed_text(zs, 3) + " \u03a9", true});
    c.lines.push_back({t("tv.if", "Prospective fault current") + ": " + fault_current_text(current), true});
    c.lines.push_back({t("tv.ut", "Touch voltage Ut") + ": " + fixed_text(ut, 1) + " V (" + (touch_ok ? "\u2264" : ">") +
                           " " + fmt_shortest(ul) + " V) \u2014 " + (touch_ok ? "PASS" : "FAIL"),
                       touch_ok});
    c.lines.push_back({t("tv.tc", "Disconnection time") + ": " + time_text + " (\u2264 " + fixed_text(tl, 1) + " s) \u2014 " +
                           (time_ok ? "PASS" : "FAIL"),
                       time_ok});
    return c;
}

}  // namespace kova
