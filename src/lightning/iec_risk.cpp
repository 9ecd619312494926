#include "lightning/iec_risk.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/app.hpp"
#include "core/cable_text.hpp"
#include "core/i18n.hpp"
#include "core/number_text.hpp"
#include "lightning/lightning_text.hpp"

namespace kova {

const std::array<StructureType, 3> STRUCTURE_TYPES = {{
    {"Hospital / industrial (fire risk)", 1e-5, 1e-3, 1e-5, 1e-3},
    {"Dwelling / office / school", 1e-4, 1e-3, 1e-4, 1e-4},
    {"Agricultural (barn / farm store)", 1e-3, 1e-2, 1e-3, 1e-3},
}};

const std::array<LocationFactor, 4> LOCATION_FACTORS = {{
    {"Isolated hilltop / knoll (exposed)", 2.0},
    {"Isolated, flat terrain", 1.0},
    {"Surrounded by smaller buildings", 0.5},
    {"Large city / surrounded by higher buildings", 0.25},
}};

const std::array<NgRegion, 4> NG_REGIONS = {{
    {"Temperate (NW Europe, NE USA)", "1 – 3", 2.0},
    {"Subtropical (Mediterranean, SE USA)", "4 – 8", 6.0},
    {"Tropical (SE Asia, C. Africa, S. America)", "8 – 15", 10.0},
    {"Hot-spot (equatorial high-activity)", "> 15", 20.0},
}};

const std::array<std::string_view, 4> LPS_CLASS_NAMES = {"I", "II", "III", "IV"};

std::optional<RiskComponents> lps_risk_components(double nd, std::size_t structure_row, std::size_t class_idx,
                                                  bool bonded, bool spd) {
    if (structure_row > 2) return std::nullopt;
    RiskComponents c;
    // Table B.1: no protection measures 1, effective soil equipotentialization 1e-2.
    c.pa = bonded ? 0.01 : 1.0;
    struct ClassRow {
        double pb, pc_spd;
    };
    // Table B.2 (P_B by LPS class) and Table B.3 (P_SPD by the LPL the SPDs are designed for).
    static constexpr std::array<ClassRow, 5> ROWS = {{{1.0, 0.05}, {0.02, 0.01}, {0.05, 0.02}, {0.1, 0.05}, {0.2, 0.05}}};
    if (class_idx < ROWS.size()) {
        c.pb = ROWS[class_idx].pb;
        c.pc = spd ? ROWS[class_idx].pc_spd : 1.0;
    } else {
        c.pb = 1.0;
        c.pc = 1.0;
    }
    const StructureType& s = STRUCTURE_TYPES[structure_row];
    c.la = s.la;
    c.lb = s.lb;
    c.lc = s.lc;
    c.ra = nd * c.pa * c.la;
    c.rb = nd * c.pb * c.lb;
    c.rc = nd * c.pc * c.lc;
    c.lo_a = 1e-7 * nd;
    c.hi_a = 1e-3 * nd;
    c.lo_b = 1e-9 * nd;
    c.hi_b = 1e-3 * nd;
    c.lo_c = 1e-7 * nd;
    c.hi_c = 1e-2 * nd;
    return c;
}

double iec_collection_area(double l, double w, double h) {
    const double h3 = 3.0 * h;
    return l * w + 2.0 * h3 * (l + w) + std::numbers::pi * h3 * h3;
}

std::size_t iec_lps_class(double nd, double nt) {
    if (nd <= nt || nt <= 0.0) return 3;
    const double ratio = nd / nt;
    if (ratio <= 10.0) return 3;
    if (ratio <= 100.0) return 2;
    if (ratio <= 1000.0) return 1;
    return 0;
}

std::string risk_band_text(std::string_view language, double lo, double hi) {
    return tr_fill(language, "lps.band", "band {lo} … {hi} /yr", {{"lo", exp_text(lo, 1)}, {"hi", exp_text(hi, 1)}});
}

namespace {

std::string row_name(std::string_view language, std::string_view prefix, std::size_t row, std::string_view fallback) {
    return tr_nonblank(std::string(prefix) + std::to_string(row), fallback, language);
}

}  // namespace

std::string structure_type_name(std::string_view language, std::size_t row) {
    return row_name(language, "lps.st", row, STRUCTURE_TYPES[std::min<std::size_t>(row, 2)].name);
}
std::string location_name(std::string_view language, std::size_t row) {
    return row_name(language, "lps.cd", row, LOCATION_FACTORS[std::min<std::size_t>(row, 3)].name);
}
std::string ng_region_name(std::string_view language, std::size_t row) {
    return row_name(language, "lps.ng", row, NG_REGIONS[std::min<std::size_t>(row, 3)].name);
}

IecRiskInputs iec_risk_inputs(const WidgetStore& memory) {
    IecRiskInputs in;
    in.type_row = stored_row(memory, "lps_type_idx", 1);
    in.cd_row = stored_row(memory, "lps_cd_idx", 1);
    in.region_row = stored_row(memory, "lps_region_idx", 2);
    in.class_idx = stored_row(memory, "lps_class_idx", 0);
    in.bonded = memory.flag("lps_bond").value_or(false);
    in.spd = memory.flag("lps_spd").value_or(false);
    in.l = stored_number(memory, "lps_l");
    in.w = stored_number(memory, "lps_w");
    in.h = stored_number(memory, "lps_h");
    in.ng = stored_number(memory, "lps_ng");
    return in;
}

std::optional<IecRiskResult> iec_risk(const IecRiskInputs& in) {
    const double l = in.l.value_or(0.0), w = in.w.value_or(0.0), h = in.h.value_or(0.0);
    double ng = NG_REGIONS[std::min<std::size_t>(in.region_row, 3)].ng;
    if (in.region_row > 3) ng = 2.0;
    if (in.ng && *in.ng > 0.0) ng = *in.ng;
    if (!(l > 0.0 && w > 0.0 && h > 0.0 && ng > 0.0)) return std::nullopt;
    IecRiskResult r;
    r.type_row = in.type_row;
    r.class_idx = in.class_idx;
    r.bonded = in.bonded;
    r.spd = in.spd;
    r.nt = in.type_row > 2 ? 1e-4 : STRUCTURE_TYPES[in.type_row].nt;
    r.cd = LOCATION_FACTORS[in.cd_row > 3 ? 1 : in.cd_row].cd;
    r.ng = ng;
    r.ad = iec_collection_area(l, w, h);
    r.nd = r.ad * r.ng * r.cd * 1e-6;
    r.ratio = r.nd / r.nt;
    return r;
}

IecRiskCards iec_risk_cards(const App& app, const std::optional<IecRiskResult>& result) {
    const std::string language(app_ui_language(app));
    IecRiskCards out;
    out.verdict.title = t(app, "lps.card_verdict", "Lightning risk verdict");
    if (!result) {
        out.verdict.verdict = {CardOutcome::Info,
                               t(app, "lps.awaiting",
                                 "Enter the building dimensions L, W, H (m) and a ground flash density to assess the "
                                 "risk.")};
        out.verdict.note = "IEC 62305-2:2010";
        return out;
    }
    const IecRiskResult& r = *result;
    if (!std::isfinite(r.ad) || !std::isfinite(r.nd) || !std::isfinite(r.ratio)) {
        out.verdict.verdict = {CardOutcome::Info,
                               t(app, "lps.out_of_range",
                                 "These dimensions are too large to compute: enter the building's length, "
                                 "width and height in metres.")};
        out.verdict.note = "IEC 62305-2:2010";
        return out;
    }
    const std::string c(LPS_CLASS_NAMES[iec_lps_class(r.nd, r.nt)]);
    const std::string ratio = fixed_text(r.ratio, 1);
    const std::string nd = fmt_iec_risk(r.nd), nt = fmt_iec_risk(r.nt);
    const bool required = r.nd > r.nt;
    if (required) {
        out.verdict.headline = tr_fill(language, "lps.head_req", "N_D/N_T = {ratio}  →  LPS class {c} required",
                                       {{"ratio", ratio}, {"c", c}});
        out.verdict.verdict = {
            CardOutcome::Fail,
            fill_placeholders(t(app, "lps.verdict_required",
                                "Lightning protection REQUIRED — install an external LPS class {c} (IEC 62305-2 "
                                "Table 4: N_D = {nd} > N_T = {nc})."),
                              {{"c", c}, {"nd", nd}, {"nc", nt}})};
    } else {
        out.verdict.headline =
            tr_fill(language, "lps.head_none", "N_D/N_T = {ratio}  →  no LPS required", {{"ratio", ratio}});
        out.verdict.verdict = {
            CardOutcome::Pass,
            fill_placeholders(t(app, "lps.verdict_not",
                                "Protection NOT required — N_D = {nd} ≤ N_T = {nc}: the risk is already tolerable "
                                "per IEC 62305-2 cl. 5.4."),
                              {{"nd", nd}, {"nc", nt}})};
    }
    out.verdict.lines = {
        {t(app, "lps.line_ad", "Collection area A_D (eq. A.2)") + ": " + fmt_num(r.ad, 1) + " m²  ", true},
        {t(app, "lps.line_nd", "Expected dangerous events N_D = N_G·A_D·C_D·10⁻⁶") + ": " + nd + " /yr  ", true},
        {t(app, "lps.line_nc", "Tolerable risk N_T (Table 4)") + ": " + nt + " /yr  ", true},
        {t(app, "lps.line_ratio", "Risk ratio N_D / N_T") + ": " + ratio + "  (N_G = " + fmt_num(r.ng, 1) +
             ", C_D = " + fixed_text(r.cd, 2) + ")",
         !required},
    };
    out.verdict.note = tr_nonblank("lps.cite_main", "IEC 62305-2:2010 eq. (A.2)/(A.4) · Table A.1 · Table 4", language);

    const auto comp = lps_risk_components(r.nd, r.type_row, r.class_idx, r.bonded, r.spd);
    if (comp) {
        CableCard card;
        card.title = t(app, "lps.card_components", "Risk components (simplified, loss type L1 — human life)");
        card.note = "IEC 62305-2:2010 Tables B.1–B.3 · C.1/C.2";
        auto component = [&](std::string_view key, std::string_view fallback, std::string_view name, double risk,
                             std::string_view p_name, double p, std::string_view l_name, double l, double lo,
                             double hi) {
            return tr_fill(language, key, fallback,
                           {{std::string(name), fmt_iec_risk(risk)},
                            {std::string(p_name), exp_text(p, 0)},
                            {std::string(l_name), exp_text(l, 0)},
                            {"band", risk_band_text(language, lo, hi)}});
        };
        card.lines = {
            {component("lps.line_ra", "R_A (injury/touch & step) = {ra} /yr  — P_A = {pa}, L_A = {la} · {band}", "ra",
                       comp->ra, "pa", comp->pa, "la", comp->la, comp->lo_a, comp->hi_a),
             true},
            {component("lps.line_rb", "R_B (physical damage) = {rb} /yr  — P_B = {pb}, L_B = {lb} · {band}", "rb",
                       comp->rb, "pb", comp->pb, "lb", comp->lb, comp->lo_b, comp->hi_b),
             true},
            {component("lps.line_rc", "R_C (internal systems) = {rc} /yr  — P_C = {pc}, L_C = {lc} · {band}", "rc",
                       comp->rc, "pc", comp->pc, "lc", comp->lc, comp->lo_c, comp->hi_c),
             true},
            {t(app, "lps.comp_note",
               "Factors: Table B.1 P_A (1 without protection measures → 1e-2 with soil equipotentialization); Table "
               "B.2 P_B (no LPS 1, IV 0.2, III 0.1, II 0.05, I 0.02); Table B.3 P_C (no SPD 1, III–IV 0.05, II 0.02, "
               "I 0.01); loss factors per structure type from Table C.2 mean values."),
             true},
        };
        out.components = std::move(card);
    }
    return out;
}

std::string iec_area_note(std::string_view language) {
    return tr_nonblank("lps.note_ad",
                       "A_D = L·W + 2·3H·(L + W) + π·(3H)²: IEC 62305-2:2010 Annex A, eq. (A.2), the collection area "
                       "of an isolated rectangular structure on flat ground.",
                       language);
}

std::string iec_sources_text(const App& app) {
    return t(app, "lps.sources",
             "Sources: IEC 62305-2:2010 (Annexes A, B, C; Table 4; Annex E case study); the factor choices of this "
             "calculator are set out in the maker's internal lightning research note.");
}

}  // namespace kova
