#include "earthing/disconnection.hpp"

#include <cmath>

#include "core/cable_text.hpp"
#include "core/number_text.hpp"

namespace kova {
namespace {

// IEC 60364-4-41 Table 41.1, final circuits, by U0 band (each bound inclusive
// at its top). The times are literals: pages print them in shortest form.
double banded_final_time(EarthingSystem e, double u0) {
    const bool tt = e == EarthingSystem::TT;
    if (u0 <= 120.0) return tt ? 0.3 : 0.8;
    if (u0 <= 230.0) return tt ? 0.2 : 0.4;
    if (u0 <= 400.0) return tt ? 0.07 : 0.2;
    return tt ? 0.04 : 0.1;
}

}  // namespace

const EarthingStandardRow& earthing_row(Standard s) { return EARTHING_STANDARD_ROWS[index_of(s)]; }

const DisconnectionRule& disconnection_rule(Standard s) {
    return DISCONNECTION_RULE_RECORDS[static_cast<std::size_t>(earthing_row(s).record)];
}

std::string_view earthing_name(EarthingSystem e) {
    switch (e) {
        case EarthingSystem::TN: return "TN";
        case EarthingSystem::TT: return "TT";
        case EarthingSystem::IT: break;
    }
    return "IT";
}

std::optional<double> max_disconnection_time(Standard s, EarthingSystem e, bool distribution, double u0) {
    // IT systems are verified by insulation monitoring; no standard here gives a time.
    if (e == EarthingSystem::IT) return std::nullopt;
    const bool tt = e == EarthingSystem::TT;
    switch (earthing_row(s).group) {
        case DisconnectionGroup::TouchVoltage: return 5.0;
        case DisconnectionGroup::Single230: return distribution ? 5.0 : 0.4;
        case DisconnectionGroup::BandedU0:
            if (distribution) return tt ? 1.0 : 5.0;
            return banded_final_time(e, u0);
        case DisconnectionGroup::GenericIec: break;
    }
    if (distribution) return tt ? 1.0 : 5.0;
    // The generic layer holds the 230 V row; above 230 V Table 41.1 asks for
    // shorter times, and the 230 V row would allow a TN final circuit at 400 V
    // twice the time the table permits.
    if (u0 > 230.0) return banded_final_time(e, u0);
    return tt ? 0.2 : 0.4;
}

std::optional<double> zs_limit(Standard s, EarthingSystem e, bool distribution, double u0, double ia) {
    if (!(ia > 0.0)) return std::nullopt;
    const DisconnectionRule& rule = disconnection_rule(s);
    // SANS 10142-1 limits the prospective touch voltage, not Zs.
    if (rule.source == RuleSource::Sans10142) return std::nullopt;
    if (!max_disconnection_time(s, e, distribution, u0)) return std::nullopt;
    return u0 * rule.cmin / ia;
}

DisconnectionOutcome evaluate_disconnection(Standard s, EarthingSystem e, bool distribution, double u0, double zs,
                                            double ia, bool rcd_fitted, bool wet_area, bool concealed_cable) {
    const DisconnectionRule& rule = disconnection_rule(s);
    const auto t = max_disconnection_time(s, e, distribution, u0);
    if (!t) {
        return {false, false,
                "IT system: disconnection is governed by insulation-monitoring devices (IEC 60364-4-41) \u2014 verify "
                "per the IT rules, this checker does not tabulate IT times"};
    }
    DisconnectionOutcome out;
    out.text = "Maximum disconnection " + fmt_shortest(*t) + " s (" + std::string(rule.time_citation) + ", " +
               std::string(earthing_name(e)) + " system, " +
               (distribution ? "Distribution circuit" : "Final circuit \u2264 32 A") + ")";
    if (const auto z = zs_limit(s, e, distribution, u0, ia)) {
        if (std::fabs(rule.cmin - 1.0) <= 1e-9) {
            out.text += "; Zs limit " + fixed_text(*z, 1) + " \u03a9 = U0 " + fixed_text(u0, 0) + " V / Ia " +
                        fixed_text(ia, 0) + " A";
        } else {
            out.text += "; Zs limit " + fixed_text(*z, 1) + " \u03a9 = U0 " + fixed_text(u0, 0) + " V x Cmin " +
                        fixed_text(rule.cmin, 2) + " / Ia " + fixed_text(ia, 0) + " A (" + std::string(rule.document) +
                        ")";
        }
        if (zs > *z) {
            out.text += " \u2014 measured Zs " + fixed_text(zs, 2) +
                        " \u03a9 EXCEEDS the limit: reduce the loop impedance or fit an RCD";
            out.passed = false;
        } else {
            out.text += " \u2014 measured Zs " + fixed_text(zs, 2) + " \u03a9 is within the limit";
            out.passed = true;
        }
    } else if (rule.source == RuleSource::Sans10142) {
        out.text += "; " + std::string(rule.document) + " " + std::string(rule.time_citation) +
                    " sets no Zs limit: " + std::string(rule.note);
        out.passed = true;
    } else {
        out.text += "; enter a positive operating current Ia";
        out.passed = false;
    }
    if (!distribution && (wet_area || concealed_cable)) {
        if (rcd_fitted) {
            out.text += "; 30 mA RCD fitted \u2014 additional protection satisfied";
        } else {
            out.text += "; a 30 mA RCD is required as additional protection on this circuit (" +
                        std::string(rule.rcd_citation) + ")";
            out.passed = false;
        }
    }
    return out;
}

}  // namespace kova
