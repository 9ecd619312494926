#include "containment/pulling_page.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "core/cable_text.hpp"
#include "core/i18n.hpp"
#include "core/number_text.hpp"
#include "core/text.hpp"

namespace kova {

const std::array<PullConfig, 4> PULL_CONFIGS = {{
    {"1 cable", 1.0},
    {"3 cradled", 2.1},
    {"3 triangular", 1.82},
    {"4 diamond", 2.44},
}};

namespace {

constexpr double N_PER_LBF = 4.448221615;
constexpr double CMIL_PER_MM2 = 1973.5;

struct FamilyTexts {
    std::string_view document, basis, clause;
};

constexpr FamilyTexts FAMILY[6] = {
    {"IEC 60364-5-52 cl. 522.8 (international basis)",
     "Basis: IEC 60364-5-52 cl. 522.8 \u2014 no numeric pulling-tension and no numeric bend-radius figure in the code; "
     "the cable manufacturer's stated maximum governs. IEC text not held; the held adoption is BS 7671 Reg. 522.8.",
     "IEC 60364-5-52 cl. 522.8 (other mechanical stresses): the wiring system is selected and erected so that "
     "sheaths and insulation are not damaged during installation, and every bend keeps its conductors and cables "
     "undamaged. The IEC primary text is NOT held; the clause is carried through its held adoption BS 7671 Reg. "
     "522.8.1 / 522.8.3. It sets no numeric pulling-tension limit and no numeric bend-radius multiple: follow the "
     "cable manufacturer's stated maximum."},
    {"BS 7671 Reg. 522.8 (UK and its adoptions)",
     "Basis: BS 7671:2018 Reg. 522.8.1 and 522.8.3 (printed p. 139-140) \u2014 no numeric pulling-tension and no "
     "numeric bend-radius multiple in the Regulations; the cable manufacturer's stated maximum governs.",
     "BS 7671:2018 Reg. 522.8.1 to 522.8.6 (printed p. 139-140): wiring is protected from damage during installation, "
     "use or maintenance; a lubricant with a detrimental effect on the cable is not permitted (522.8.1); every bend "
     "radius is such that conductors are not damaged and terminations not stressed (522.8.3); there is adequate "
     "access for drawing cables in or out (522.8.6). No numeric limits: follow the cable manufacturer's stated "
     "maximum."},
    {"NFPA 70 300.34 + ICEA P-45-482 practice",
     "Basis: NFPA 70-2014 300.34 (printed p. 252) for the during-pull bend radius \u2014 8 x OD nonshielded, 12 x OD "
     "shielded or lead-covered; pulling tension from ICEA P-45-482 practice (0.008 / 0.005 copper, 0.006 / 0.004 "
     "aluminium x circular mils), printed as practice because the ICEA document is not held here.",
     "NFPA 70-2014 300.34 (printed p. 252, 2014 NEC Handbook): the bend radius is not less than 8 times the overall "
     "diameter for nonshielded conductors and 12 times for shielded or lead-covered conductors; for multiconductor or "
     "multiplexed cables with individually shielded conductors, 12 times the diameter of one shielded conductor or 7 "
     "times the overall diameter, whichever is greater. 300.34 prints no pulling-tension limit. The coefficients are "
     "ICEA P-45-482 practice (0.008 x CM copper lubricated, 0.005 dry; 0.006 / 0.004 aluminium); that document is NOT "
     "held, so they are printed as PRACTICE, never as a Code clause."},
    {"AS/NZS 3000 cl. 3.9 (Australia / New Zealand)",
     "Basis: AS/NZS 3000:2018 Cl. 3.9.1 and Cl. 3.9.6(b) (printed p. 171 / 177) \u2014 manufacturer's bending radius, "
     "or 6 x cable diameter unarmoured and 12 x armoured where that information is unavailable; no numeric "
     "pulling-tension limit in the Wiring Rules.",
     "AS/NZS 3000:2018 Cl. 3.9.1 (printed p. 171) and Cl. 3.9.6 (printed p. 177): wiring is installed to safe and "
     "sound practice; bends do not damage or stress sheathing, insulation or terminations; the manufacturer's bending "
     "radius is observed, otherwise 6 times the cable diameter unarmoured and 12 times armoured. The Wiring Rules set "
     "no numeric pulling-tension limit."},
    {"DIN VDE 0100-520 (Germany)",
     "Basis: DIN VDE 0100-520 carries the cl. 522.8 requirement; the VDE 0298-300 pulling table is not held in this "
     "install \u2014 no figure is printed.",
     "DIN VDE 0100-520 (the German adoption of HD 60364-5-52) carries cl. 522.8 and prints no numeric pulling-tension "
     "limit. The pulling-force and bend-radius table of VDE 0298-300 is NOT held (its folder is empty) \u2014 table "
     "not held; follow the cable manufacturer's stated maximum."},
    {"SANS 10142-1 (South Africa / Namibia)",
     "Basis: SANS 10142-1:2024 Annex E Table E.1 (informative, printed p. 298) for the radius of curvature and Cl. "
     "6.5.1.4(b) for conduit bends; no numeric pulling-tension limit in the standard.",
     "SANS 10142-1:2024 (Ed. 3.2) Annex E (informative) Table E.1 (printed p. 298): minimum radius of curvature 3d / "
     "4d / 6d / 8d by diameter for unsheathed PVC cable, 8d sheathed unarmoured, 10d armoured, 15d paper-insulated "
     "lead-sheathed. Cl. 6.5.1.4(b): the inner radius of a conduit bend is at least 3 times the conduit's external "
     "diameter. The annex is informative and its values should be exceeded wherever possible; the standard sets no "
     "numeric pulling-tension limit."},
};

struct Caption {
    std::string_view key, en, id, hint;
};
constexpr std::array<Caption, 7> CAPTIONS = {{
    {"cp.mu", "Friction coefficient mu (0.3\u20130.9)", "cp_mu", ""},
    {"cp.weight", "Cable weight per cable (kg/m)", "cp_w", "e.g. 2.0"},
    {"cp.length", "Straight run length L (m)", "cp_l", "e.g. 100"},
    {"cp.length_t", "Bend tangent length (m)", "cp_lt", "e.g. 3"},
    {"cp.radius", "Bend radius (mm)", "cp_r", "e.g. 300"},
    {"cp.area", "Conductor area (mm\u00b2, copper)", "cp_mm2", "e.g. 4.0"},
    {"cp.n_cond", "Conductors pulled (n)", "cp_n", "e.g. 3"},
}};

// "{:.0}", with "inf" for an infinite pressure.
std::string whole(double x) { return std::isinf(x) ? (x > 0 ? "inf" : "-inf") : fixed_text(x, 0); }

}  // namespace

PullingView pulling_view(Standard s, std::string_view language, const PullingInputs& in) {
    auto tx = [&](std::string_view key, std::string_view en) { return tr_or(key, en, language); };
    const PullingRules rules = pulling_rules(s);
    PullingView v;
    v.title = tx("page.cable_pulling", "Cable Pulling Tension");
    v.subtitle =
        "Pull tension for a cable run with straight sections and bends (capstan equation), the sidewall pressure at "
        "the bends, and the maximum allowable conductor tension (IEEE 1185 / Southwire practice). Over-pulling "
        "stretches conductors and tears insulation.";
    v.rule_grid = {
        {tx("cable_pulling.standard", "Standard"), std::string(rules.standard_name)},
        {tx("cable_pulling.citation", "Citation"), std::string(rules.citation)},
        {tx("cable_pulling.family", "Family"),
         rules.family == 1 ? "IEC 60364-5-52 cl. 525 + IEEE 1185" : "IEEE 1185 / Southwire practice"},
        {tx("cable_pulling.concept", "Concept"), std::string(rules.wording)},
        {tx("cable_pulling.applies_to", "Applies to"), std::string(rules.applies_to)},
    };
    v.config = static_cast<std::size_t>(std::min<std::uint64_t>(in.config, 3));
    v.aluminium = in.conductor != 0;
    v.dry = in.lubricant != 0;

    // Read every field; note what is not a number or out of its range.
    std::array<std::optional<double>, 7> val;
    const std::string not_number = tx("cp.err_number", "Enter a number");
    const std::string above_zero = tx("cp.err_positive", "Enter a value above 0");
    const std::string not_negative = tx("cp.err_negative", "Enter 0 or more");
    bool bad_input = false;
    for (std::size_t i = 0; i < 7; ++i) {
        PullingField& f = v.fields[i];
        f.caption = tx(CAPTIONS[i].key, CAPTIONS[i].en);
        f.id = CAPTIONS[i].id;
        f.hint = i == 0 ? "default " + fmt_shortest(rules.default_friction) : std::string(CAPTIONS[i].hint);
        const bool typed = !trim_unicode(in.texts[i]).empty();
        val[i] = parse_point_number(in.texts[i]);
        if (typed && !val[i]) {
            f.note = not_number;
            continue;
        }
        if (!val[i]) continue;
        const auto field = static_cast<PullInput>(i);
        if (field == PullInput::Weight || field == PullInput::Length || field == PullInput::Tangent) {
            // A negative weight or length is no pull at all, not a zero tension that passes.
            if (*val[i] < 0) {
                f.note = not_negative;
                bad_input = true;
            }
        } else if (*val[i] <= 0) {
            f.note = above_zero;
            if (field == PullInput::Mu) bad_input = true;
        }
    }
    auto value = [&](PullInput p) { return val[static_cast<std::size_t>(p)]; };

    const double mu = value(PullInput::Mu).value_or(rules.default_friction);
    const double w = value(PullInput::Weight).value_or(0);
    const double factor = PULL_CONFIGS[v.config].factor;
    const double w_eff = w * factor;
    const double q = w_eff * GRAVITY_M_S2;  // N per metre of pull
    const double l = value(PullInput::Length).value_or(0), lt = value(PullInput::Tangent).value_or(0);
    double t_straight = 0, t_in = 0, t_out = 0;
    if (!bad_input) {
        t_straight = mu * q * l;
        t_in = t_straight + mu * q * lt;
        t_out = t_in * std::exp(1.5708 * mu);
    }
    const double r = value(PullInput::Radius).value_or(0) / 1000;
    const double swp = r > 0 ? t_out / r : std::numeric_limits<double>::infinity();
    const double area = value(PullInput::Area).value_or(0), n = value(PullInput::Conductors).value_or(0);
    const double t_max = area > 0 && n > 0 ? 0.008 * n * (CMIL_PER_MM2 * area) : 0;
    const double swp_mc = *rules.swp_mc_n_per_m, swp_gen = *rules.swp_general_n_per_m;
    const bool finite = std::isfinite(t_out) && std::isfinite(t_max) && !std::isnan(swp);

    CableCard& c = v.result;
    c.title = tx("cp.card_title", "Cable pulling result");
    c.note = std::string(rules.caveat);
    const bool lengths = value(PullInput::Length) || value(PullInput::Tangent);
    if (bad_input || !value(PullInput::Weight) || !lengths || !finite) {
        const std::string prompt =
            tx("cp.enter_valid", "Enter the cable weight and run length to compute the pull tension.");
        c.headline = prompt;
        c.verdict = {CardOutcome::Info, prompt};
    } else {
        const bool swp_ok = swp <= swp_mc;
        const bool tension_ok = t_max > 0 && t_out <= t_max * N_PER_LBF;
        const TextPairs pairs = {{"t_out:.0", whole(t_out)},
                                 {"t_out", whole(t_out)},
                                 {"t_max:.0", whole(t_max)},
                                 {"t_max", whole(t_max)},
                                 {"t_max_n:.0", whole(t_max * N_PER_LBF)},
                                 {"p", whole(swp)},
                                 {"swp_mc", whole(swp_mc)},
                                 {"swp_gen", whole(swp_gen)}};
        auto fill = [&](const std::string& text) { return fill_placeholders(text, pairs); };
        if (swp > swp_mc) {
            c.verdict = {CardOutcome::Fail,
                         swp <= swp_gen
                             ? fill(tx("cp.verdict_swp_mc_fail",
                                       "Sidewall pressure {p} N/m exceeds the {swp_mc} N/m interlocked-armour MC limit."))
                             : fill(tx("cp.verdict_swp_fail", "Sidewall pressure {p} N/m exceeds the general limit "
                                                              "{swp_gen} N/m \u2014 increase the bend radius or reduce "
                                                              "tension."))};
        } else if (!tension_ok) {
            c.verdict = {CardOutcome::Fail,
                         fill(tx("cp.verdict_tension_fail", "Pull tension {t_out:.0} N exceeds the maximum allowable "
                                                            "conductor tension {t_max:.0} lbf ({t_max_n:.0} N)."))};
        } else {
            c.verdict = {CardOutcome::Pass,
                         fill(tx("cp.verdict_pass", "Pull {t_out} N \u2014 within the max allowable {t_max} lbf and "
                                                    "sidewall pressure within the {swp_mc} N/m MC limit."))};
        }
        c.headline = fill_positional(
            "T = {} N ({} lbf) \u00b7 SWP = {} N/m ({} lbf/ft) \u00b7 Tmax = {} lbf ({} N)",
            {whole(t_out), whole(t_out / N_PER_LBF), whole(swp), whole(swp * 0.3048 / N_PER_LBF), whole(t_max),
             whole(t_max * N_PER_LBF)});
        const std::string label = fill_placeholders(tx("cp.w_eff_label", "Effective weight (factor {:.2})"),
                                                    {{":.2", fixed_text(factor, 2)}});
        c.lines = {
            {fill_positional("{}: {} kg/m -> {} N/m (x g = 9.80665 m/s\u00b2) -> {} N straight",
                             {label, fixed_text(w_eff, 1), fixed_text(q, 1), whole(t_straight)})},
            {fill_positional("{}: {} N -> {} N at 90\u00b0 bend",
                             {tx("cp.bend_label", "Capstan T_in -> T_out"), whole(t_in), whole(t_out)})},
            {fill_positional("{}: {} N/m \u2014 {}", {tx("cp.swp_label", "Sidewall pressure"), whole(swp), rules.swp_note}),
             swp_ok},
            {fill_positional("{}: {} lbf ({} N) \u2014 {}", {tx("cp.tmax_label", "Max allowable tension"), whole(t_max),
                                                             whole(t_max * N_PER_LBF), rules.tension_formula}),
             tension_ok},
        };
    }

    const PullFamily family = containment_rules(s).pull_family;
    const FamilyTexts& ft = FAMILY[static_cast<std::size_t>(family)];
    CableCard& k = v.country;
    k.title = tx("cp.fam_card", "Country pull limits") + " \u2014 " + std::string(ft.document);
    k.headline = std::string(ft.basis);
    k.note = std::string(ft.clause);
    const std::string tension_label = tx("cp.fam_tension", "Max pulling tension");
    if (family == PullFamily::Nec && area > 0 && std::isfinite(area)) {
        const double coeff = v.aluminium ? (v.dry ? 0.004 : 0.006) : (v.dry ? 0.005 : 0.008);
        const double conductors = std::max(n, 1.0);
        const double f = conductors * area * 1973.525 * coeff * 4.44822;
        const bool within = t_out <= f;
        k.lines.push_back({fill_positional("{}: {} N ({} lbf) for {} mm\u00b2 x {} \u2014 {}",
                                           {tension_label, whole(f), whole(f / N_PER_LBF), fixed_text(area, 1),
                                            fixed_text(conductors, 0),
                                            within ? tx("cp.fam_within", "computed pull is within it")
                                                   : tx("cp.fam_exceeds", "computed pull EXCEEDS it")}),
                           within});
    } else {
        k.lines.push_back({tension_label + ": no numeric tension limit in the code \u2014 follow the manufacturer's "
                                           "stated maximum"});
    }
    k.lines.push_back({tx("cp.fam_swp", "Sidewall-pressure limit") +
                       ": no sidewall-pressure limit in the code, and ICEA P-45-482 is not held in this install \u2014 "
                       "table not held; use the cable manufacturer's stated sidewall limit"});
    std::string radius;
    switch (family) {
        case PullFamily::Nec:
        case PullFamily::Sans: radius = "8 \u00d7 cable OD (8\u00d7D)"; break;
        case PullFamily::AsNzs: radius = "6 \u00d7 cable OD (6\u00d7D)"; break;
        default:
            radius = tx("cp.fam_radius_none", "no numeric multiple in this code \u2014 the cable must not be damaged "
                                              "and terminations must not be stressed");
    }
    k.lines.push_back({tx("cp.fam_radius", "Bend radius during the pull") + ": " + radius});
    v.closing_note = tx("cp.note", "Friction mu varies with lubrication and conduit type \u2014 0.35 is typical "
                                   "lubricated PVC; use up to 0.9 dry. Feeding from the middle or reversing the pull "
                                   "halves the worst-case tension.");
    return v;
}

}  // namespace kova
