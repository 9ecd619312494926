#include "earthing/rcd_disconnection.hpp"

#include <cmath>

#include "core/cable_text.hpp"
#include "core/i18n.hpp"
#include "core/number_text.hpp"
#include "earthing/disconnection.hpp"

namespace kova {

RcdDisconnectionView rcd_disconnection_view(Standard s, std::string_view language, const RcdDisconnectionInputs& in) {
    auto t = [&](std::string_view key, std::string_view en) { return tr_or(key, en, language); };
    const DisconnectionRule& rule = disconnection_rule(s);
    RcdDisconnectionView view;

    CableCard& card = view.card;
    card.title = t("s178.rd_verdict_title", "Disconnection check result");
    card.note = std::string(rule.time_citation);
    if (!(in.u0 > 0.0) || !(in.zs > 0.0) || !(in.ia > 0.0)) {
        card.verdict = {CardOutcome::Info,
                        t("ccv.rd_need_inputs", "Enter the measured Zs, the device operating current Ia and the supply U0.")};
    } else {
        const DisconnectionOutcome out = evaluate_disconnection(s, in.earthing, in.distribution, in.u0, in.zs, in.ia,
                                                                in.rcd_fitted, in.wet_area, in.concealed_cable);
        std::string headline = "Zs " + fixed_text(in.zs, 2) + " \u03a9";
        if (const auto z = zs_limit(s, in.earthing, in.distribution, in.u0, in.ia)) {
            headline += (in.zs > *z ? " > " : " \u2264 ") + fixed_text(*z, 2) + " \u03a9";
        }
        card.headline = headline;
        if (!out.evaluated) {
            card.verdict = {CardOutcome::Info,
                            t("ccv.rd_not_evaluated",
                              "Not evaluated \u2014 an IT system is verified by insulation monitoring, not by this check")};
        } else if (out.passed) {
            card.verdict = {CardOutcome::Pass, t("ccv.rd_pass", "Pass \u2014 disconnection and RCD rules satisfied")};
        } else {
            card.verdict = {CardOutcome::Fail, t("ccv.rd_fail", "Fail \u2014 protection rule not met")};
        }
        card.lines.push_back({out.text, true});
    }

    // The panel shows the rule in every state, with 230 V standing in for a
    // missing U0.
    const double u0 = in.u0 > 0.0 ? in.u0 : 230.0;
    const auto tmax = max_disconnection_time(s, in.earthing, in.distribution, u0);
    const std::string tmax_none =
        t("ccv.rd_tmax_none", "not tabulated for this system \u2014 the standard defers to insulation monitoring (IT)");
    const std::string tmax_text = tmax ? fmt_shortest(*tmax) + " s at U0 = " + fixed_text(u0, 0) + " V" : tmax_none;
    std::string zs_text;
    if (in.earthing == EarthingSystem::IT) {
        zs_text = tmax_none;
    } else if (!(in.ia > 0.0)) {
        zs_text = t("ccv.rd_zs_need_ia", "enter the device operating current Ia to compute it");
    } else if (const auto z = zs_limit(s, in.earthing, in.distribution, u0, in.ia)) {
        if (std::fabs(rule.cmin - 1.0) <= 1e-9) {
            zs_text = fixed_text(*z, 1) + " \u03a9 = U0 " + fixed_text(u0, 0) + " V / Ia " + fixed_text(in.ia, 0) + " A";
        } else {
            zs_text = fixed_text(*z, 1) + " \u03a9 = U0 " + fixed_text(u0, 0) + " V x Cmin " + fixed_text(rule.cmin, 2) +
                      " / Ia " + fixed_text(in.ia, 0) + " A";
        }
    } else {
        zs_text = t("ccv.rd_zs_none",
                    "not tabulated by this standard \u2014 it limits the prospective touch voltage instead (see Note)");
    }
    const std::string touch_text = rule.touch_voltage_limit
                                       ? fixed_text(*rule.touch_voltage_limit, 0) + " V"
                                       : t("ccv.rd_touch_na", "not stated in the rule quoted for this standard");

    view.panel_heading = t("ccv.rd_card_title", "Disconnection rule") + " \u2014 " + std::string(rule.document);
    if (rule.source == RuleSource::GenericIec) {
        view.fallback_line = t("ccv.rd_fallback",
                               "Generic IEC layer \u2014 this standard writes no disconnection-time table of its own in "
                               "the app's reference set.");
    }
    view.panel_rows = {
        {t("ccv.rd_std", "Standard"), std::string(standard_name(s))},
        {t("ccv.rd_governing", "Governing rule"), std::string(rule.time_rule)},
        {t("ccv.rd_applies", "Applies to"), std::string(rule.applies_to)},
        {t("ccv.rd_citation", "Citation"), std::string(rule.time_citation)},
        {t("ccv.rd_tmax", "Max disconnection time"), tmax_text},
        {t("ccv.rd_zs", "Zs limit"), zs_text},
        {t("ccv.rd_touch", "Touch-voltage limit"), touch_text},
        {t("ccv.rd_rcd", "Additional protection"), std::string(rule.rcd_rule) + " \u2014 " + std::string(rule.rcd_citation)},
        {t("ccv.rd_note", "Note"), std::string(rule.note)},
    };
    return view;
}

}  // namespace kova
