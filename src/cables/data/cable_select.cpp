#include "cables/cable_select.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "cables/cable_rules.hpp"
#include "core/cable_text.hpp"
#include "core/i18n.hpp"
#include "core/number_text.hpp"
#include "cables/voltage_drop.hpp"

namespace kova {
namespace {

constexpr double INF = std::numeric_limits<double>::infinity();

CableChoice none() {
    CableChoice c;
    c.drop_pct = INF;
    c.drop_volts = INF;
    return c;
}

// A factor that is not a number, or below 0.05, counts as 0.05.
double floor_factor(double f) { return std::isnan(f) ? 0.05 : std::max(f, 0.05); }

}  // namespace

CableChoice select_cable(Standard s, double ib, double v, double len, double pf, bool three_phase, double ca,
                         double cg) {
    const auto rows = wire_table(s);
    const double limit = vd_limit_pct(s);
    const double l = std::isnan(len) ? 0.0 : std::max(len, 0.0);
    const double b = three_phase ? SQRT3 : 2.0;
    const double derate = floor_factor(ca) * floor_factor(cg);
    if (!(v > 0)) return none();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const double iz = rows[i].ampacity_default * derate;
        if (ib > iz) continue;
        const double drop_pct = drop_impedance_per_m(rows[i].csa_mm2, pf) * b * ib * l / v * 100.0;
        if (!(drop_pct <= limit)) continue;
        CableChoice c;
        c.csa_mm2 = rows[i].csa_mm2;
        c.row_index = static_cast<std::int64_t>(i);
        c.drop_pct = drop_pct;
        c.drop_volts = v * drop_pct / 100.0;
        c.iz = iz;
        c.found = true;
        c.ampacity_governs = i == 0 || rows[i - 1].ampacity_default * derate < ib;
        return c;
    }
    return none();
}

CableCard cable_select_card(Standard s, std::size_t country_idx, std::size_t language_idx,
                            const CableSelectInputs& in) {
    auto t = [&](std::string_view key, std::string_view en) { return t_for(country_idx, language_idx, key, en); };
    const double pf = std::clamp(in.pf, 0.0, 1.0);
    const CableChoice choice = select_cable(s, in.ib, in.v, in.len, pf, in.three_phase, in.ca, in.cg);
    const double limit = vd_limit_pct(s);
    const auto rows = wire_table(s);

    CableCard card;
    card.title = t("s178.cs_card_title", "Cable size and voltage drop");
    card.note = std::string(vd_limit_citation(s));
    if (choice.found) {
        const auto idx = std::min<std::size_t>(static_cast<std::size_t>(choice.row_index), rows.size() - 1);
        card.headline = std::string(rows[idx].label);
        card.verdict = {CardOutcome::Pass,
                        choice.ampacity_governs
                            ? t("cs.gov_amp", "Ampacity governs (drop comfortably within the limit).")
                            : t("cs.gov_vd", "Voltage drop governs (ampacity alone would allow a smaller cable).")};
    } else {
        card.verdict = {CardOutcome::Fail,
                        t("cs.none", "No standard csa satisfies both checks \u2014 shorten the run, raise the voltage, "
                                     "use parallel conductors or a larger ampacity column (installation method).")};
    }
    // The limit in the form it is computed with (2.5 % is not "2 %").
    card.lines.push_back({t("cs.limit", "Voltage-drop limit") + ": " + fmt_shortest(limit) + " %", true});
    card.lines.push_back({t("cs.actual", "Actual drop at chosen size") + ": " +
                              (choice.found ? fixed_text(choice.drop_pct, 2) + " %  (" +
                                                  fixed_text(choice.drop_volts, 1) + " V)"
                                            : std::string("\u2014")),
                          true});
    card.lines.push_back({t("cs.iz", "Derated ampacity Iz = tab \u00d7 Ca\u00b7Cg") + ": " +
                              (choice.found ? fixed_text(choice.iz, 0) + " A" : std::string("\u2014")),
                          true});
    card.lines.push_back({t("cs.req", "Required Iz \u2265 Ib") + ": " + fixed_text(in.ib, 1) + " A", true});
    return card;
}

}  // namespace kova
