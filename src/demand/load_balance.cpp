#include "demand/load_balance.hpp"

#include <algorithm>
#include <cmath>

#include "core/number_text.hpp"

namespace kova {

BalanceRule balance_rule_for(Standard s) {
    switch (s) {
        case Standard::NEC: case Standard::CECODE: case Standard::NOMSEDE: case Standard::PEC:
        case Standard::CNEU2011: case Standard::CECR: case Standard::RIEPA: case Standard::JS316:
        case Standard::TT171: case Standard::BAHCEC: case Standard::TCNEC: case Standard::KYNEC:
            return {2, 5, "NEMA MG-1 / NEC 408.3 practice",
                    "this code belongs to the US NEMA/NEC family: NEMA MG-1 derates a motor above 1 % voltage unbalance "
                    "and NEC 408.3 panelboard practice keeps the phases close, so the 2 % OK and 5 % fail bands applied "
                    "here are that practice",
                    BalanceFamily::Nema};
        case Standard::MS1936:
            return {2, 5, "IEC 60034-26 Table 1 guidance (informative - the guideline fixes no mandatory percentage)",
                    "this guideline carries informative load-balance advice and no mandatory percentage, so the 2 % OK "
                    "and 5 % fail bands shown are the IEC 60034-26 guidance, labelled as guidance",
                    BalanceFamily::Informative};
        case Standard::JOCODE: case Standard::IQCODE: case Standard::JEC: case Standard::ECNECSBIE:
        case Standard::NESIS2015: case Standard::RETIE2013: case Standard::ECP101: case Standard::LYDEC82:
        case Standard::UZPUE:
            return {std::nullopt, std::nullopt,
                    "no board-balance limit recorded for this code (IEC 60034-26 Table 1 shown as guidance only)",
                    "this app records no board-balance limit in this code, so no percentage is presented as its "
                    "requirement - the IEC 60034-26 derating guidance is shown for information only",
                    BalanceFamily::Unverified};
        default:
            return {2, 5, "IEC 60034-26 Table 1 (voltage unbalance derating) and IEC 60364-5-52 practice",
                    "this code sets no board-balance percentage: IEC 60034-26 Table 1 derates a motor for voltage "
                    "unbalance and IEC 60364-5-52 practice keeps boards tight, so the 2 % OK and 5 % fail bands are "
                    "guidance applied here, never a number the code fixes",
                    BalanceFamily::Iec};
    }
}

std::string_view balance_basis_label(BalanceFamily f) {
    switch (f) {
        case BalanceFamily::Nema: return "NEMA MG-1 / NEC practice";
        case BalanceFamily::Iec: return "IEC 60034-26 guidance";
        case BalanceFamily::Informative: return "informative guideline";
        case BalanceFamily::Unverified: break;
    }
    return "no board-balance rule recorded";
}

std::string_view balance_basis_key(BalanceFamily f) {
    switch (f) {
        case BalanceFamily::Nema: return "s179.lb_bl_nema";
        case BalanceFamily::Iec: return "s179.lb_bl_iec";
        case BalanceFamily::Informative: return "s179.lb_bl_info";
        case BalanceFamily::Unverified: break;
    }
    return "s179.lb_bl_unver";
}

std::string_view balance_citation_key(BalanceFamily f) {
    switch (f) {
        case BalanceFamily::Nema: return "s179.lb_cit_nema";
        case BalanceFamily::Iec: return "s179.lb_cit_iec";
        case BalanceFamily::Informative: return "s179.lb_cit_info";
        case BalanceFamily::Unverified: break;
    }
    return "s179.lb_cit_unver";
}

std::string balance_basis_text(const BalanceRule& rule, const Translator& t) {
    if (!rule.ok_pct || !rule.caution_pct) {
        return t("lb.basis_no_pct",
                 "This standard fixes no board-balance percentage - the IEC guidance is shown as guidance, never as its "
                 "requirement");
    }
    const std::string tmpl =
        rule.family == BalanceFamily::Nema
            ? t("lb.basis_thresholds", "Applied bands: {ok} % OK, {cau} % caution, above {cau} % fail")
            : t("lb.basis_guidance",
                "Applied bands: {ok} % OK, {cau} % caution - guidance only, the code fixes no board-balance percentage");
    return fill_placeholders(tmpl, {{"ok", fmt_num(*rule.ok_pct, 0)}, {"cau", fmt_num(*rule.caution_pct, 0)}});
}

std::string_view region_text_of(std::string_view name) {
    const std::size_t open = name.find('(');
    const std::size_t close = name.rfind(')');
    if (open == std::string_view::npos || close == std::string_view::npos || close <= open + 1) return name;
    return name.substr(open + 1, close - open - 1);
}

std::string_view standard_region_text(Standard s) { return region_text_of(standard_name(s)); }

std::optional<BalanceResult> load_balance(double l1, double l2, double l3) {
    const double c1 = std::max(l1, 0.0), c2 = std::max(l2, 0.0), c3 = std::max(l3, 0.0);
    const double average = (c1 + c2 + c3) / 3;
    if (!(average > 0)) return std::nullopt;
    const double dev = std::max({std::fabs(c1 - average), std::fabs(c2 - average), std::fabs(c3 - average)});
    BalanceResult r;
    r.average = average;
    r.unbalance_pct = dev * 100 / average;
    r.band = r.unbalance_pct <= 2 ? 0 : r.unbalance_pct <= 5 ? 1 : 2;
    r.heaviest = l3 > std::max(l1, l2) ? "L3" : l2 > l1 ? "L2" : "L1";
    r.neutral_a = std::sqrt(std::max(c1 * c1 + c2 * c2 + c3 * c3 - c1 * c2 - c2 * c3 - c1 * c3, 0.0));
    return r;
}

CableCard load_balance_card(Standard s, double l1, double l2, double l3, const Translator& t) {
    const BalanceRule rule = balance_rule_for(s);
    CableCard card;
    card.title = t("lb.card", "Load-balance verdict");
    card.note = t(balance_citation_key(rule.family), rule.citation);
    const auto r = load_balance(l1, l2, l3);
    if (!r) {
        card.verdict = {CardOutcome::Info, t("lb.awaiting", "Enter the three line currents measured at the board.")};
        return card;
    }
    const std::vector<std::pair<std::string, std::string>> values = {
        {"ub", fmt_num(r->unbalance_pct, 1)}, {"ph", std::string(r->heaviest)}, {"in", fmt_num(r->neutral_a, 0)},
        {"ok", fmt_num(2, 0)},                {"cau", fmt_num(5, 0)}};
    auto fill = [&](std::string_view key, std::string_view en) { return fill_placeholders(t(key, en), values); };
    card.headline = fill("lb.headline", "Unbalance {ub} % - neutral {in} A");

    struct Text {
        CardOutcome outcome;
        std::string_view key, en;
    };
    static constexpr Text NEMA[3] = {
        {CardOutcome::Pass, "lb.verdict_ok",
         "PASS - unbalance {ub} % is within the {ok} % limit; heaviest phase {ph}, neutral current {in} A."},
        {CardOutcome::Info, "lb.verdict_caution",
         "CAUTION - unbalance {ub} % exceeds the {ok} % target; heaviest phase {ph}, neutral current {in} A; "
         "redistribute loads."},
        {CardOutcome::Fail, "lb.verdict_fail",
         "FAIL - unbalance {ub} % exceeds the {cau} % limit; heaviest phase {ph}, neutral current {in} A; derate motors "
         "and re-balance."},
    };
    static constexpr Text GUIDANCE[3] = {
        {CardOutcome::Info, "lb.guid_ok",
         "Within the IEC {ok} % guidance: unbalance {ub} %, heaviest phase {ph}, neutral current {in} A. The code fixes "
         "no percentage of its own, so this is guidance, not a limit."},
        {CardOutcome::Info, "lb.guid_caution",
         "Above the IEC {ok} % guidance: unbalance {ub} %, heaviest phase {ph}, neutral current {in} A. Redistribute "
         "loads; the code fixes no percentage of its own."},
        {CardOutcome::Fail, "lb.guid_fail",
         "Above the IEC {cau} % guidance: unbalance {ub} %, heaviest phase {ph}, neutral current {in} A. Re-balance now "
         "- motors derate and the neutral runs hot."},
    };
    Text v{};
    switch (rule.family) {
        case BalanceFamily::Nema: v = NEMA[r->band]; break;
        case BalanceFamily::Iec: v = GUIDANCE[r->band]; break;
        case BalanceFamily::Informative:
            v = GUIDANCE[r->band];
            v.outcome = CardOutcome::Info;  // an informative guideline never fails a board
            break;
        case BalanceFamily::Unverified:
            v = {CardOutcome::Info, "lb.no_limit",
                 "Unbalance {ub} %, heaviest phase {ph}, neutral current {in} A. No board-balance percentage is "
                 "recorded for this standard: treat this as a load check only."};
            break;
    }
    card.verdict = {v.outcome, fill(v.key, v.en)};
    card.lines = {
        {fill("lb.line_ub", "Unbalance {ub} % - largest deviation of a phase from the average"), true},
        {fill_placeholders(t("lb.line_avg", "Average line current {avg} A - the target when redistributing loads"),
                           {{"avg", fmt_num(r->average, 1)}}),
         true},
        {fill("lb.line_neutral", "Neutral current {in} A = sqrt(L1^2 + L2^2 + L3^2 - L1*L2 - L2*L3 - L1*L3)"), true},
        {fill("lb.line_worst", "Heaviest phase {ph} - trim this phase first"), true},
        {fill_placeholders(t("lb.line_basis", "Basis: {basis} - {cit}"),
                           {{"basis", std::string(balance_basis_label(rule.family))}, {"cit", *card.note}}),
         true},
    };
    return card;
}

}  // namespace kova
