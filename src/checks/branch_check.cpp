#include "checks/branch_check.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/cable_text.hpp"
#include "core/number_text.hpp"
#include "core/text.hpp"

namespace kova {
namespace {

RuleOutcome fail(std::string message) { return RuleOutcome{false, std::move(message), false}; }

}  // namespace

RuleOutcome branch_verdict(const BranchVerdictRules& rules, const BranchRule& row, const BranchInputs& in) {
    const std::string rating = fmt_shortest(in.rating_a);

    // The device rating decides first: an oversized breaker fails whatever the boxes say.
    if (in.rating_a > row.max_breaker_a) {
        // A third "{}", where a sentence has one, names the row's conductor.
        return fail(
            fill_positional(rules.over_max, {rating, fmt_shortest(row.max_breaker_a), fmt_shortest(row.min_csa_mm2)}));
    }

    bool advised_only = false;
    if (row.rcd_required && !in.rcd_fitted) {
        if (row.rcd_advised) {
            advised_only = true;
        } else {
            const bool above_split = rules.rcd_split_a > 0.0 && in.rating_a > rules.rcd_split_a;
            const std::string_view sentence = above_split ? rules.rcd_above_split : rules.rcd;
            return fail(fill_positional(sentence, {fmt_shortest(RCD_SENSITIVITY_MA)}));
        }
    }

    if (!rules.wet_without_rcd.empty() && row.wet_area && !in.rcd_fitted) {
        return fail(std::string(rules.wet_without_rcd));
    }
    if (!rules.wet_without_second.empty() && row.wet_area && !in.second_fitted) {
        return fail(std::string(rules.wet_without_second));
    }
    if (!rules.aux_without_second.empty() && row.aux_flag && !in.second_fitted) {
        return fail(std::string(rules.aux_without_second));
    }
    std::vector<std::string> advice;
    if (rules.max_circuits_per_rcd > 0 && in.circuits_on_rcd > rules.max_circuits_per_rcd) {
        std::string sentence = fill_positional(
            rules.too_many_circuits, {std::to_string(rules.max_circuits_per_rcd), std::to_string(in.circuits_on_rcd)});
        if (!rules.too_many_circuits_advisory) return fail(std::move(sentence));
        advice.push_back(std::move(sentence));
    }

    if (row.advised_max_a > 0.0 && in.rating_a > row.advised_max_a) {
        advice.push_back(
            fill_positional(RATING_ADVICE, {rating, fmt_shortest(row.max_breaker_a), fmt_shortest(row.advised_max_a)}));
    }
    if (advised_only) {
        advice.insert(advice.begin(), std::string(rules.rcd_advice.empty() ? RCD_ADVICE : rules.rcd_advice));
    }
    if (!advice.empty()) {
        std::string text = advice.front();
        for (std::size_t i = 1; i < advice.size(); ++i) text += "; " + advice[i];
        return RuleOutcome{true, std::move(text), true};
    }
    const std::string_view remark = row.wet_area ? rules.wet_remark : std::string_view{};
    return RuleOutcome{true, fill_positional(rules.pass, {rating, remark}), false};
}

std::string render(const PageText& t) {
    if (t.args.empty()) return std::string(t.text);
    std::string out;
    out.reserve(t.text.size() + 16);
    std::size_t next = 0;
    for (std::size_t i = 0; i < t.text.size();) {
        if (next < t.args.size() && t.text.compare(i, 2, "{}") == 0) {
            const NumArg& a = t.args[next];
            out += a.keep_zeros ? fixed_text(a.value, a.decimals) : fmt_num(a.value, a.decimals);
            ++next;
            i += 2;
        } else {
            out += t.text[i++];
        }
    }
    return out;
}

std::string summary_line(const ArticleSummaryRow& row) {
    return std::string(row.topic) + " — " + std::string(row.source) + ": " + std::string(row.summary);
}

CableCard info_card_record(const InfoCard& card, const std::function<std::string(const PageText&)>& text) {
    CableCard out;
    out.title = text(PageText{card.title});
    out.headline = text(card.headline);
    out.verdict = {CardOutcome::Info, text(card.info)};
    for (const PageText& l : card.lines) out.lines.push_back({text(l), l.met});
    for (const ArticleSummaryRow& r : card.summaries) out.lines.push_back({summary_line(r), true});
    if (!card.gaps_intro.empty()) out.lines.push_back({std::string(card.gaps_intro), true});
    for (std::string_view g : card.gaps) out.lines.push_back({"• " + std::string(g), card.gaps_met});
    for (std::string_view s : card.sources) out.lines.push_back({"Source: " + std::string(s), true});
    out.note = text(PageText{card.citation});
    return out;
}

const BranchRule& clamped_row(std::span<const BranchRule> rules, std::uint64_t index) {
    const std::uint64_t last = rules.size() - 1;
    return rules[static_cast<std::size_t>(std::min(index, last))];
}

std::string loop_ceiling_line(const BranchRule& row, LoopLine form, ZsBasis basis) {
    // The PE ceiling is the 50 V touch limit over a 30 mA RCD. Both ceilings use
    // the row's maximum, so the line states the ceiling of the circuit kind, not
    // of the typed rating.
    const double zs = b_curve_zs_max_230(basis, row.max_breaker_a);
    const double pe = 50.0 / 0.03;
    const std::string zs_text = fmt_num(zs, 2);
    const std::string pe_text = fmt_num(pe, 0);
    const std::string basis_text(zs_basis_label(basis));
    if (form != LoopLine::CeilingsAndVoltDrop) {
        return fill_positional("Zs max (B-curve, TN 230 V, {}): {} Ω · PE resistance ceiling (30 mA RCD): {} Ω",
                               {basis_text, zs_text, pe_text});
    }
    const bool lighting = row.label.find("Lighting") != std::string_view::npos;
    return fill_positional(
        "Zs max (B-curve, TN 230 V, {}): {} Ω · PE resistance ceiling (30 mA RCD): {} Ω · volt-drop limit: {} % ({})",
        {basis_text, zs_text, pe_text, fmt_num(lighting ? 3.0 : 5.0, 0), lighting ? "lighting" : "other"});
}

std::optional<std::uint64_t> parse_circuit_count(std::string_view text) {
    std::string_view s = trim_unicode(text);
    if (s.empty()) return DEFAULT_CIRCUIT_COUNT;
    if (s.front() == '+') s.remove_prefix(1);
    if (s.empty() || s.front() < '0' || s.front() > '9') return std::nullopt;
    // A count is whole: "5.0" and "6,0" are 5 and 6, "2.5" is no count.
    const auto v = parse_num(s);
    if (!v || *v < 0.0 || *v != std::floor(*v) || *v >= 18446744073709551616.0) return std::nullopt;
    return static_cast<std::uint64_t>(*v);
}

}  // namespace kova
