#include "power/k_factor.hpp"

#include <algorithm>
#include <cmath>

#include "core/cable_text.hpp"

namespace kova {

const std::array<KfPreset, 4> KF_PRESETS = {{
    {"kf.preset_0", "Linear (K-1)", {{1, 100}}},
    {"kf.preset_1", "Office (K-4)", {{1, 100}, {3, 50}, {5, 15}, {7, 5}}},
    {"kf.preset_2", "IT/Data (K-13)", {{1, 100}, {3, 55}, {5, 35}, {7, 20}, {11, 8}, {13, 5}}},
    {"kf.preset_3", "Hospital/VFD (K-20)", {{1, 100}, {3, 65}, {5, 45}, {7, 30}, {11, 15}, {13, 10}, {15, 5}}},
}};

double kf_preset_percent(std::size_t preset, std::uint32_t order) {
    for (const HarmonicEntry& e : KF_PRESETS[std::min<std::size_t>(preset, 3)].spectrum) {
        if (e.order == order) return e.percent;
    }
    return 0.0;
}

KFactor k_factor(const std::vector<HarmonicEntry>& spectrum) {
    KFactor k;
    double s2 = 0.0;
    bool negative = false;
    for (const HarmonicEntry& e : spectrum) {
        if (e.percent < 0) negative = true;
        const double pu2 = (e.percent / 100) * (e.percent / 100);
        k.kh += pu2 * e.order * e.order;
        s2 += pu2;
    }
    if (negative || !(s2 > 0)) return k;
    k.valid = true;
    k.loss_factor = k.kh / s2;
    if (k.kh <= 1) {
        k.rating = 1;
    } else if (std::isfinite(k.kh)) {
        for (int r : K_RATINGS) {
            if (r > 1 && k.kh <= r) {
                k.rating = r;
                break;
            }
        }
    }
    k.derating_pct = k.kh >= 1 && std::isfinite(k.kh) ? 100 / std::sqrt(k.kh) : 100.0;
    return k;
}

std::vector<CableCard> k_factor_cards(const std::vector<HarmonicEntry>& spectrum, bool unreadable,
                                      const TextLookup& tx) {
    const KFactor k = k_factor(spectrum);
    // A verdict computed while a field holds text that is not a number would
    // judge a spectrum the user did not enter.
    if (!k.valid || unreadable) {
        CableCard card;
        card.title = tx("kf.card_title", "K-factor result");
        card.headline =
            tx("kf.enter_vals", "Enter the harmonic percents (or use a preset) to compute the required K-rating.");
        card.verdict = {CardOutcome::Info, ""};
        card.note = "UL 1561 \u00b7 IEEE C57.110";
        return {card};
    }
    CableCard rating;
    rating.title = tx("kf.card_rating", "Required K-rating");
    rating.headline = "K = " + fixed_text(k.kh, 1) + " \u2192 " +
                      (k.rating ? "K-" + std::to_string(*k.rating) : std::string("> K-50"));
    if (!k.rating) {
        rating.verdict = {CardOutcome::Fail,
                          tx("kf.verdict_over50",
                             "CAUTION - computed K exceeds the UL 1561 K-50 maximum. Reduce harmonics at source (active "
                             "filters, phase shifting, 12/24-pulse rectifiers) rather than oversizing.")};
    } else if (*k.rating == 1) {
        rating.verdict = {CardOutcome::Pass,
                          tx("kf.verdict_linear",
                             "OK - essentially linear load: a standard K-1 (general-purpose) transformer is adequate.")};
    } else {
        rating.verdict = {CardOutcome::Info,
                          tx("kf.verdict_rating",
                             "INFO - select the smallest UL 1561 K-rating at or above the computed K. Standard ratings: "
                             "K-1, 4, 9, 13, 20, 30, 40, 50.")};
    }
    rating.lines = {
        {"Kh = \u03a3 Ih\u00b2\u00b7h\u00b2 (UL 1561), rms current weighting included", true},
        {tx("kf.eddy", "Eddy-current loss factor") + ": " + fixed_text(k.loss_factor, 2), true},
        {tx("kf.derate_line", "K-1 transformer derating") + " \u2248 " + fixed_text(k.derating_pct, 0) + "% " +
             tx("kf.of_rated", "of nameplate current (IEEE C57.110 style guidance)"),
         true},
    };
    rating.note = "UL 1561 K-1..K-50 \u00b7 IEEE C57.110";

    std::string entered;
    for (const HarmonicEntry& e : spectrum) {
        if (e.order < 2 || !(e.percent > 0)) continue;
        if (!entered.empty()) entered += ", ";
        entered += "h" + std::to_string(e.order) + " " + fixed_text(e.percent, 0) + "%";
    }
    if (entered.empty()) entered = tx("kf.spectrum_none", "no significant harmonics");
    CableCard guide;
    guide.title = tx("kf.card_spectrum", "Spectrum and guidance");
    guide.headline = tx("kf.head_spectrum", "Harmonic loading");
    guide.verdict = {CardOutcome::Info, ""};
    guide.lines = {
        {tx("kf.spectrum", "Entered spectrum") + ": " + entered, true},
        {tx("kf.pick_note",
            "Pick the K-rating from the load mix: K-4 offices with some IT, K-13 dense IT/data rooms, K-20+ hospitals "
            "and VFD-heavy plants."),
         true},
        {tx("kf.filter_note",
            "Mitigating harmonics at source is cheaper than oversizing: K-rated or delta-wye transformers, "
            "phase-shifting, active harmonic filters."),
         true},
    };
    guide.note = "UL 1561 \u00b7 IEEE C57.110";
    return {rating, guide};
}

}  // namespace kova
