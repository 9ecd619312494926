#include "earthing/earth_resistance.hpp"

#include <cmath>

#include "core/cable_text.hpp"
#include "core/number_text.hpp"

namespace kova {

const std::array<double, 5> RCD_PRESETS_A = {0.01, 0.03, 0.1, 0.3, 0.5};

namespace {

constexpr std::array<double, 5> PRESET_MA = {10, 30, 100, 300, 500};

// A field as a number: decimal point only; anything else counts as 0.
double number_or_zero(std::string_view text) { return parse_point_number(text).value_or(0.0); }

}  // namespace

std::optional<double> largest_preset_ma(double ra) {
    if (!(ra > 0.0)) return std::nullopt;
    for (std::size_t i = RCD_PRESETS_A.size(); i-- > 0;) {
        if (ra <= 50.0 / RCD_PRESETS_A[i]) return PRESET_MA[i];
    }
    return std::nullopt;
}

EarthResistanceView earth_resistance_view(const EarthResistanceInputs& in) {
    EarthResistanceView v;
    const bool preset = in.rcd_choice < RCD_PRESETS_A.size();
    const double idn_ma = preset ? PRESET_MA[in.rcd_choice] : number_or_zero(in.custom_idn_text);
    const double idn = preset ? RCD_PRESETS_A[in.rcd_choice] : idn_ma / 1000.0;
    const double ra = number_or_zero(in.ra_text);
    const bool has_idn = idn > 0.0;
    const double limit50 = has_idn ? 50.0 / idn : 0.0;
    const double limit25 = has_idn ? 25.0 / idn : 0.0;
    // Without a rating there is no limit to print: a dash, never "inf".
    const std::string limit50_text = has_idn ? fixed_text(limit50, 1) : "\u2014";
    const std::string limit25_text = has_idn ? fixed_text(limit25, 1) : "\u2014";

    CableCard& c = v.card;
    c.title = "Earth electrode resistance";
    c.headline = has_idn ? "Max Ra = " + limit50_text + " \u03a9 for I\u2206n = " + fmt_shortest(idn_ma) + " mA"
                         : std::string("Enter a valid RCD rating.");
    if (in.system == 1) {
        c.verdict = {CardOutcome::Info,
                     "TN system selected: disconnection is verified via loop impedance Zs (IEC 60364-4-41 cl. 411.3.2), "
                     "not the Ra limit \u2014 use the Zs Loop Impedance checker. RCDs may still protect against "
                     "indirect contact; the Ra \u2264 50/I\u2206n rule applies as a supplementary check."};
    } else if (!has_idn) {
        c.verdict = {CardOutcome::Info, "Enter an RCD rating (preset or custom mA)."};
    } else if (!(ra > 0.0)) {
        c.verdict = {CardOutcome::Info, "Enter the measured Ra in \u03a9."};
    } else if (ra <= limit50) {
        c.verdict = {CardOutcome::Pass, "Ra " + fixed_text(ra, 1) + " \u03a9 \u2264 50/I\u2206n = " + limit50_text +
                                            " \u03a9 \u2014 satisfies IEC 60364-4-41 cl. 411.5.3 (Uf = 50 V)."};
    } else {
        c.verdict = {CardOutcome::Fail, "Ra " + fixed_text(ra, 1) + " \u03a9 > 50/I\u2206n = " + limit50_text +
                                            " \u03a9 \u2014 improve the electrode (more/longer rods, better soil "
                                            "contact) or lower the RCD rating."};
    }
    c.lines.push_back({"Limit: Ra \u2264 50 V / I\u2206n = " + limit50_text + " \u03a9", has_idn});
    const auto largest = largest_preset_ma(ra);
    if (largest) {
        c.lines.push_back({"Largest preset RCD for this electrode: " + fmt_shortest(*largest) + " mA", true});
    } else {
        // Holds only as a finding about a measured Ra, never as a placeholder.
        c.lines.push_back({"No preset RCD meets this electrode \u2014 even 10 mA would need Ra \u2264 5000 \u03a9", false});
    }
    c.lines.push_back({"Special locations (Uf = 25 V): limit " + limit25_text + " \u03a9", has_idn});
    c.note =
        "IEC 60364-4-41 cl. 411.5.3: Ra \u2264 50/I\u2206n (Uf = 50 V, ordinary locations; Ra includes the protective "
        "conductor). Some national standards (e.g. NF C 15-100 wet/special locations, IEC 60364-7 sections) use Uf = 25 "
        "V \u2014 half the limit. Ra in OHMS, I\u2206n in AMPERES: 30 mA -> 1666.7 \u03a9, 100 mA -> 500 \u03a9, 300 mA "
        "-> 166.7 \u03a9.";
    for (std::size_t i = 0; i < RCD_PRESETS_A.size(); ++i) {
        v.reference_rows[i] = {fmt_shortest(PRESET_MA[i]) + " mA", fixed_text(50.0 / RCD_PRESETS_A[i], 1) + " \u03a9",
                               fixed_text(25.0 / RCD_PRESETS_A[i], 1) + " \u03a9"};
    }
    return v;
}

}  // namespace kova
