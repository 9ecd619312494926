#include "cables/wire_pages.hpp"

#include <cmath>
#include <limits>

#include "cables/ambient_tables.hpp"
#include "cables/cable_rules.hpp"
#include "core/cable_text.hpp"
#include "core/i18n.hpp"
#include "core/number_text.hpp"
#include "cables/voltage_drop.hpp"

namespace kova {

// ---- wire sizing ---------------------------------------------------------------

WireSizingTexts wire_sizing_texts(std::string_view language, std::string_view wire, double ampacity, bool has_load,
                                  double load, double ambient, std::string_view standard_name) {
    const std::string w(wire);
    const std::string amps = fmt_num(ampacity, 1);
    WireSizingTexts out;
    out.title = tr_fill(language, "cs.result_title", "Result ({std})", {{"std", std::string(standard_name)}});
    out.headline = tr_fill(language, "cs.head", "{wire} \u2014 {amps} A ampacity", {{"wire", w}, {"amps", amps}});
    out.line = tr_fill(language, "cs.row", "Ampacity of {wire} at {amb} \u00b0C = {amps} A",
                       {{"wire", w}, {"amb", fmt_num(ambient, 0)}, {"amps", amps}});
    if (!has_load || !(load > 0)) {
        out.verdict = CardOutcome::Info;
        out.verdict_text = tr_nonblank("cs.wait", "Enter a load current.", language);
        out.line_ok = false;
    } else if (ampacity >= load) {
        out.verdict = CardOutcome::Pass;
        out.verdict_text = tr_fill(language, "cs.pass", "Wire {wire} is adequate for {load} A.",
                                   {{"wire", w}, {"load", fmt_num(load, 1)}});
        out.line_ok = true;
    } else {
        // Also an ampacity that is not a number: nothing shows the wire adequate.
        out.verdict = CardOutcome::Fail;
        out.verdict_text =
            tr_fill(language, "cs.fail", "Wire {wire} is undersized \u2014 pick a larger size.", {{"wire", w}});
        out.line_ok = false;
    }
    return out;
}

WireSizingView wire_sizing_view(Standard s, std::string_view language, std::optional<double> load,
                                std::optional<double> ambient_in, std::size_t size_idx) {
    const WireRow& row = wire_row_or_first(s, size_idx);
    const double ambient = ambient_in.value_or(30.0);
    const AmbientCorrection ca = ambient_correction(s, ambient);
    const double ampacity = wire_ampacity(row, s) * ca.factor;
    const bool has_load = load.has_value() && std::isfinite(*load);
    const double load_a = has_load ? *load : 0.0;

    const WireSizingTexts texts =
        wire_sizing_texts(language, row.label, ampacity, has_load, load_a, ambient, standard_name(s));
    WireSizingView view;
    view.card.title = texts.title;
    view.card.verdict = {texts.verdict, texts.verdict_text};
    view.card.note = std::string(device_rating_citation(s));
    const auto disclosure = ambient_disclosure(s, ca);
    if (ca.basis == AmbientBasis::NotTabulated) {
        // The document gives no factor at this ambient, so no wire can be shown
        // adequate and "pick a larger size" would be the wrong advice.
        if (texts.verdict == CardOutcome::Info) {
            view.card.lines.push_back({*disclosure, false});
        } else {
            view.card.verdict = {CardOutcome::Fail, *disclosure};
        }
        return view;
    }
    view.card.headline = texts.headline;
    view.card.lines.push_back({texts.line, texts.line_ok});
    if (disclosure) view.card.lines.push_back({*disclosure, false});

    if (!has_load || !(load_a > 0)) return view;
    const auto rows = wire_table(s);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const double a = wire_ampacity(rows[i], s) * ca.factor;
        if (a >= load_a) {
            view.suggested_row = i;
            view.suggestion_text = tr_fill(language, "cs.suggest",
                                           "\u26A1 Use the smallest adequate wire: {wire} ({amps} A at {amb} \u00b0C, "
                                           "load {load} A)",
                                           {{"wire", std::string(rows[i].label)},
                                            {"amps", fmt_num(a, 1)},
                                            {"amb", fmt_num(ambient, 0)},
                                            {"load", fmt_num(load_a, 1)}});
            return view;
        }
    }
    view.over_max =
        tr_nonblank("cs.over_max", "Load exceeds the largest wire in the table - use parallel conductors.", language);
    return view;
}

// ---- breaker sizing ------------------------------------------------------------

CableCard breaker_sizing_card(Standard s, std::optional<double> load, bool continuous) {
    CableCard card;
    card.title = "Result";
    card.note = std::string(device_rating_citation(s));
    const CableCardLine series{std::string(breaker_series_note(s)), true};
    if (!load || !(*load > 0)) {
        // Without a load there is nothing to size: no ladder rating is offered as an answer.
        card.verdict = {CardOutcome::Info, "Enter a load current."};
        card.lines.push_back(series);
        return card;
    }
    const double required = continuous ? *load * 1.25 : *load;
    const auto breaker = first_rating_in_range(required, 1200, s);
    card.lines.push_back({"Required rating: " + fmt_num(required, 1) + " A", breaker.has_value()});
    if (!breaker) {
        card.lines.push_back({"No standard breaker up to 1200 A covers this load.", false});
        card.lines.push_back(series);
        card.verdict = {CardOutcome::Fail, "No standard breaker covers this load."};
        return card;
    }
    card.lines.push_back({"Next standard breaker: " + fmt_num(*breaker, 0) + " A", true});
    // The wire must carry the breaker it sits behind; the breaker already holds
    // the 125 % for a continuous load, so it is not applied a second time.
    for (const WireRow& row : wire_table(s)) {
        const double a = wire_ampacity(row, s);
        if (a >= *breaker) {
            card.lines.push_back({"Wire for this breaker (" + std::string(standard_name(s)) + "): " +
                                      std::string(row.label) + " (ampacity " + fmt_num(a, 0) + " A)",
                                  true});
            break;
        }
    }
    card.lines.push_back(series);
    card.headline = fmt_shortest(*breaker) + " A  breaker";
    card.verdict = {CardOutcome::Pass,
                    "Breaker " + fmt_num(*breaker, 0) + " A covers the " + fmt_num(required, 1) + " A load."};
    return card;
}

// ---- cable run -----------------------------------------------------------------

std::string cable_run_subtitle(Standard s) {
    const VoltageDropRule rule = voltage_drop_rule(s);
    return "Maximum one-way cable run before the voltage drop exceeds the active standard's limit \u2014 " +
           std::string(standard_name(s)) + ": " + fmt_shortest(rule.limit_a) + " % lighting / " +
           fmt_shortest(rule.limit_b) + " % other of source voltage. The inverse of the Voltage Drop page.";
}

CableCard cable_run_card(Standard s, std::optional<double> voltage, std::optional<double> current,
                         std::optional<double> pf, std::optional<double> check_length, bool three_phase,
                         std::size_t size_idx) {
    const VoltageDropRule rule = voltage_drop_rule(s);
    const double pct = vd_limit_pct(s);
    CableCard card;
    card.title = "Maximum run length";
    card.note = std::string(rule.citation);
    const WireRow& row = wire_row_or_first(s, size_idx);
    const double u = voltage.value_or(0.0);
    const double i = current.value_or(0.0);
    const double csa = row.csa_mm2;
    if (!(u > 0) || !(i > 0) || !(csa > 0)) {
        card.verdict = {CardOutcome::Info, "Enter a valid voltage and load current."};
        return card;
    }
    const double b = three_phase ? SQRT3 : 2.0;
    const double z = drop_impedance_per_m(csa, pf.value_or(1.0));
    const double l_max =
        (std::isfinite(z) && z > 0) ? u * pct / 100.0 / (b * i * z) : std::numeric_limits<double>::infinity();
    if (std::isinf(l_max)) {
        card.verdict = {CardOutcome::Info, "Unlimited (no load current)."};
        return card;
    }
    if (!(l_max > 0)) {
        card.verdict = {CardOutcome::Info, "Enter a valid voltage and load current."};
        return card;
    }
    card.headline = fixed_text(l_max, 1) + " m";
    // The limit is shown as it is computed with: 2.5 % stays 2.5 %, never "2 %".
    card.lines.push_back({"Drop limit: " + fixed_text(u * pct / 100.0, 1) + " V (" + fmt_shortest(pct) + " % of " +
                              fixed_text(u, 0) + " V) \u00b7 wire " + std::string(row.label) + " \u00b7 " +
                              (three_phase ? "3-phase (\u221a3 \u00b7 Z \u00b7 I)" : "single-phase (2 \u00b7 Z \u00b7 I)"),
                          true});
    card.lines.push_back({std::string(standard_name(s)) + " limits: " + fmt_shortest(rule.limit_a) + " % lighting / " +
                              fmt_shortest(rule.limit_b) + " % other \u2014 " + std::string(rule.citation),
                          true});
    if (check_length && *check_length > 0) {
        const double d = z * (i * b) * *check_length / u * 100.0;
        if (d > pct + 1e-9) {
            card.lines.push_back({"At the entered " + fixed_text(*check_length, 1) + " m run this cable drops " +
                                      fixed_text(d, 2) + " % \u2014 over the " + fmt_shortest(pct) + " % limit in " +
                                      std::string(standard_name(s)) + ".",
                                  false});
        }
    }
    return card;
}

// ---- ampacity table ------------------------------------------------------------

std::string ampacity_table_subtitle(Standard s) {
    if (s == Standard::SANS10142) {
        return "SANS 10142 Table 6.2(a) single-core PVC copper, method 2 (conduit on a wall or in trunking), 30 "
                     "C ambient, 70 C conductor.";
    }
    if (cable_rules(s).ampacity_page_nec_style) {
        return "NEC 310.16, 60 C column, in raceway \u2014 " + std::string(standard_name(s)) +
               ". Ambient > 30 C derates.";
    }
    if (s == Standard::IEC) {
        return "NEC: 310.16, 60 C column, in raceway. IEC: 60364-5-52 Table B.52.2, method A2 (two loaded "
                     "conductors). Ambient > 30 C derates both.";
    }
    return "IEC 60364-5-52 Table B.52.2, method A2 (two loaded conductors). Ambient > 30 C derates.";
}

AmpacityTableView ampacity_table_view(Standard s, std::optional<double> ambient_in) {
    const double t = ambient_in.value_or(30.0);
    const bool nec_style = cable_rules(s).ampacity_page_nec_style;
    AmpacityTableView v;

    const std::string_view national = s == Standard::SANS10142   ? "SANS A"
                                      : s == Standard::ASNZS3000 ? "AS/NZS A"
                                      : s == Standard::BS7671    ? "BS7671 A"
                                                                 : "";
    const bool nec_column = nec_style || s == Standard::IEC;
    auto add = [&v](std::string h, bool strong) {
        v.headers.push_back(std::move(h));
        v.strong.push_back(strong);
    };
    add("Size", true);
    add("mm2", true);
    if (!national.empty()) add(std::string(national), true);
    if (nec_column) add("NEC A", nec_style);
    if (!nec_style) add("IEC A", true);
    add("@ " + fmt_num(t, 0) + " \u00b0C", true);

    const AmbientCorrection ca = ambient_correction(s, t);
    for (const WireRow& row : wire_table(s)) {
        std::vector<std::string> cells{std::string(row.label), fmt_num(row.csa_mm2, 1)};
        if (!national.empty()) cells.push_back(fmt_num(wire_ampacity(row, s), 0));
        if (nec_column) cells.push_back(fmt_num(row.ampacity_nec, 0));
        if (!nec_style) cells.push_back(fmt_num(row.ampacity_default, 0));
        cells.push_back(fmt_num(wire_ampacity(row, s) * ca.factor, 1));
        v.rows.push_back(std::move(cells));
    }
    v.ambient_note = ambient_disclosure(s, ca);
    return v;
}

}  // namespace kova
