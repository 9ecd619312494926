#include "earthing/insulation.hpp"

#include <algorithm>

#include "core/cable_text.hpp"
#include "core/i18n.hpp"
#include "core/number_text.hpp"
#include "core/text.hpp"

namespace kova {

const std::array<double, 4> IR_TEST_VOLTAGES = {100, 250, 500, 1000};

double suggested_test_voltage(double rated_v) {
    if (rated_v <= 50.0) return 250.0;
    if (rated_v <= 500.0) return 500.0;
    return 1000.0;
}

IrView insulation_view(const IrInputs& in, std::string_view language) {
    auto t = [&](std::string_view key, std::string_view en) { return tr_or(key, en, language); };
    IrView v;
    const std::size_t idx = std::min<std::size_t>(in.test_idx, 3);
    const std::string rated_trim(trim_unicode(in.rated_text));
    const auto rated = parse_point_number(in.rated_text);
    const auto measured = parse_point_number(in.measured_text);
    v.rated_invalid = !rated && !rated_trim.empty();
    v.measured_invalid = !measured && !trim_unicode(in.measured_text).empty();
    const double ur = std::max(rated.value_or(0.0), 0.0);
    const bool has_rated = rated && ur > 0.0;
    // A negative reading is judged as 0 MΩ, not as missing.
    const double r = std::max(measured.value_or(0.0), 0.0);

    const double test_v = IR_TEST_VOLTAGES[idx];
    double r_min = 1.0;
    double r_rec = 1.0;
    double vs = 0.0;
    v.rated_last_text = in.rated_last_text;
    if (!has_rated) {
        v.rated_last_text.clear();
    } else {
        vs = suggested_test_voltage(ur);
        // The suggestion fires once per change of the rated text; a later
        // click on another option stands until the text changes again.
        if (rated_trim != in.rated_last_text) {
            if (test_v != vs) {
                v.store_test_idx = static_cast<std::size_t>(std::find(IR_TEST_VOLTAGES.begin(), IR_TEST_VOLTAGES.end(), vs) -
                                                            IR_TEST_VOLTAGES.begin());
            }
            v.rated_last_text = rated_trim;
        }
        r_min = ur <= 50.0 ? 0.5 : 1.0;
        r_rec = std::max(r_min, ur / 1000.0);
    }

    CableCard& c = v.card;
    c.title = t("ir.card_title", "Insulation resistance result");
    c.note =
        "IEC 60364-6 Table 6.1 (test voltage + minimum IR), NEC Table 250.119-style minimum-vs-recommended practice, 1 "
        "M\u03a9 per kV winding rule of thumb.";
    const bool judged = has_rated && measured;
    if (!judged) {
        const std::string wait = t("ir.enter_vals", "Enter the rated voltage and the measured IR to judge the circuit.");
        c.headline = wait;
        c.verdict = {CardOutcome::Info, wait};
    } else {
        const std::string meas = fmt_shortest(r);
        const std::string test = fmt_shortest(test_v);
        const std::string limit = fixed_text(r_min, 1);
        const std::vector<std::pair<std::string, std::string>> pairs = {{"meas", meas}, {"test", test}, {"limit", limit}};
        std::string status;
        if (r >= 1.0) {
            status = "PASS";
            c.verdict = {CardOutcome::Pass,
                         fill_placeholders(t("ir.verdict_pass", "PASS \u2014 {meas} M\u03a9 at {test} V DC meets the "
                                                                "{limit} M\u03a9 minimum and the 1 M\u03a9 good-practice "
                                                                "level."),
                                           pairs)};
        } else if (r >= r_min) {
            status = "CAUTION";
            c.verdict = {CardOutcome::Info,
                         "\u26a0  " + fill_placeholders(t("ir.verdict_caution",
                                                           "CAUTION \u2014 {meas} M\u03a9 meets the {limit} M\u03a9 table "
                                                           "minimum but is below the 1 M\u03a9 healthy level: investigate "
                                                           "moisture/contamination and re-test."),
                                                         pairs)};
        } else {
            status = "FAIL";
            c.verdict = {CardOutcome::Fail,
                         fill_placeholders(t("ir.verdict_fail", "FAIL \u2014 {meas} M\u03a9 is below the {limit} M\u03a9 "
                                                                "minimum at {test} V DC: do not energise; dry, repair or "
                                                                "replace."),
                                           pairs)};
        }
        c.headline = meas + " M\u03a9 @ " + test + " V DC \u00b7 limit " + limit + " M\u03a9 \u00b7 " + status;
    }
    if (has_rated) {
        c.lines.push_back({t("ir.suggested_label", "Suggested test voltage") + ": " + fmt_shortest(vs) +
                               " V DC (auto-suggested per IEC 60364-6 Table 6.1)",
                           true});
        c.lines.push_back({t("ir.min_label", "Minimum acceptable") + ": " + fixed_text(r_min, 1) +
                               " M\u03a9 (NEC Table 250.119-style minimum)",
                           true});
        const std::string per_kv = fixed_text(ur / 1000.0, 1);
        c.lines.push_back({t("ir.rec_label", "Recommended") + ": " + fixed_text(r_rec, 1) +
                               " M\u03a9 (IEC good practice; winding rule " + per_kv + " M\u03a9/kV \u2192 " + per_kv +
                               " M\u03a9)",
                           true});
        if (measured) {
            const std::string meas = fmt_shortest(r);
            const std::string vs_text = fmt_shortest(vs);
            const std::string min_text = fmt_shortest(r_min);
            std::string sentence;
            if (r >= 1.0) {
                sentence = "PASS: " + meas + " M\u03a9 at " + vs_text + " V DC is at or above the " + min_text +
                           " M\u03a9 limit (IEC 60364-6 Table 6.1) and the 1 M\u03a9 good-practice level.";
            } else if (r >= r_min) {
                sentence = "CAUTION: " + meas + " M\u03a9 meets the " + min_text +
                           " M\u03a9 table minimum but is below the 1 M\u03a9 level IEC practice treats as healthy "
                           "\u2014 investigate moisture/contamination and re-test.";
            } else {
                sentence = "FAIL: " + meas + " M\u03a9 is below the " + min_text + " M\u03a9 minimum for a " + vs_text +
                           " V DC test (IEC 60364-6 Table 6.1) \u2014 do not energise; dry, repair or replace.";
            }
            c.lines.push_back({sentence, true});
        }
    }
    return v;
}

}  // namespace kova
