#include "machines/transformer.hpp"

#include <cmath>
#include <string>

#include "core/number_text.hpp"

namespace kova {

const std::array<double, 20> TRANSFORMER_RATINGS_KVA = {1,  1.5, 2,    2.5, 3,  5,  7.5, 10, 15, 20,
                                                        25, 30,  37.5, 45,  50, 60, 75,  90, 100, 125};

std::optional<double> transformer_rating_for(double kva) {
    if (!std::isfinite(kva)) return std::nullopt;
    for (double r : TRANSFORMER_RATINGS_KVA) {
        if (r >= kva) return r;
    }
    return std::nullopt;
}

namespace {

double secondary_current(double kva, double volts, bool three_phase) {
    return 1000.0 * kva / (three_phase ? std::sqrt(3.0) * volts : volts);
}

CableCard awaiting(std::string text) {
    CableCard card;
    card.title = "Result";
    card.verdict = std::make_pair(CardOutcome::Info, std::move(text));
    card.note = "kVA = kW / pf";
    return card;
}

}  // namespace

CableCard transformer_card(const TransformerInputs& in) {
    // A power factor is a ratio above 0 and at most 1: a percentage typed as 80
    // would size the transformer for an eightieth of the load.
    if (!in.load_kw || !(*in.load_kw > 0)) return awaiting("Enter the load (kW).");
    if (!in.power_factor || !(*in.power_factor > 0) || *in.power_factor > 1) {
        return awaiting("Enter a power factor above 0 and at most 1.");
    }
    if (!in.volts || !(*in.volts > 0)) return awaiting("Enter the secondary voltage (V).");

    const double s = *in.load_kw / *in.power_factor;
    const double i = secondary_current(s, *in.volts, in.three_phase);
    const auto r = transformer_rating_for(s);

    CableCard card;
    card.title = "Result";
    card.note = "kVA = kW / pf";
    if (r) {
        card.headline = fmt_shortest(*r) + " kVA  standard rating";
        card.verdict = std::make_pair(CardOutcome::Pass, "A " + fmt_num(*r, 1) + " kVA transformer covers the load.");
    } else {
        card.verdict = std::make_pair(CardOutcome::Fail, std::string("No standard transformer rating covers this load."));
    }
    card.lines.push_back({"Required capacity: " + fmt_num(s, 1) + " kVA", true});
    if (r) {
        card.lines.push_back({"Next standard rating: " + fmt_num(*r, 1) + " kVA", true});
    } else {
        card.lines.push_back({"No standard rating covers this load.", false});
    }
    card.lines.push_back({"Secondary current: " + fmt_num(i, 1) + " A", std::isfinite(i)});
    if (r) {
        const double ir = secondary_current(*r, *in.volts, in.three_phase);
        card.lines.push_back({"Current at rated kVA: " + fmt_num(ir, 1) + " A", std::isfinite(ir)});
    }
    return card;
}

}  // namespace kova
