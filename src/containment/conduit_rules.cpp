#include "containment/conduit_rules.hpp"

#include "core/app.hpp"
#include "core/i18n.hpp"
#include "core/number_text.hpp"

namespace kova {

double conduit_fill_limit_pct(Standard s, std::uint64_t n) {
    switch (containment_rules(s).conduit_limit) {
        // NFPA 70 Chapter 9 Table 1 and CE Code Table 8: one conductor 53 %, two 31 %, more 40 %.
        case ConduitFillGroup::Nec: return n <= 1 ? 53 : n == 2 ? 31 : 40;
        // AS/NZS 3000 App. C6.2: one cable 0.5, two 0.33, three or more 0.4.
        case ConduitFillGroup::AsNzs: return n <= 1 ? 50 : n == 2 ? 33 : 40;
        case ConduitFillGroup::Flat: break;
    }
    return 40;
}

// Table 6.23.
const std::array<SansConductor, 11> SANS_CONDUCTORS = {{
    {"1", 1.0, 8},
    {"1,5", 1.5, 10},
    {"2,5", 2.5, 14},
    {"4", 4.0, 17},
    {"6", 6.0, 22},
    {"10", 10.0, 30},
    {"16", 16.0, 42},
    {"25", 25.0, 65},
    {"35", 35.0, 84},
    {"50", 50.0, 118},
    {"70", 70.0, 152},
}};

// Table 6.24.
const std::array<SansConduit, 5> SANS_CONDUITS = {{
    {"20 mm", 20, 90},
    {"25 mm", 25, 144},
    {"32 mm", 32, 240},
    {"40 mm", 40, 398},
    {"50 mm", 50, 640},
}};

namespace {

// Table 6.22 as printed: 0 where the standard leaves the cell blank.
constexpr std::uint16_t TABLE_6_22[11][5] = {
    {11, 16, 0, 0, 0},  // 1 mm²
    {9, 13, 0, 0, 0},   // 1,5
    {6, 9, 17, 0, 0},   // 2,5
    {5, 7, 14, 0, 0},   // 4
    {4, 6, 10, 18, 0},  // 6
    {3, 4, 8, 13, 0},   // 10
    {0, 3, 5, 9, 0},    // 16
    {0, 2, 3, 6, 9},    // 25
    {0, 0, 2, 4, 7},    // 35
    {0, 0, 0, 3, 5},    // 50
    {0, 0, 0, 2, 4},    // 70
};

}  // namespace

bool table_6_22_printed(std::size_t conductor, std::size_t conduit) {
    return conductor < 11 && conduit < 5 && TABLE_6_22[conductor][conduit] != 0;
}

std::uint16_t sans_conduit_capacity(std::size_t conductor, std::size_t conduit) {
    if (conductor >= 11 || conduit >= 5) return 0;
    if (table_6_22_printed(conductor, conduit)) return TABLE_6_22[conductor][conduit];
    return static_cast<std::uint16_t>(SANS_CONDUITS[conduit].k / SANS_CONDUCTORS[conductor].c);
}

// clang-format off
const std::array<PageTextEntry, 52> CF_FALLBACK_TEXTS = {{
    {"cf.sans.heading", "SANS 10142-1 \u2014 conduit capacity by the C / K method"},
    {"cf.sans.show", "Show"},
    {"cf.sans.rule", "K is the sum of the C values of every single-core cable and every bare earth-continuity conductor in the run. The conduit is the smallest size whose K is at least that total."},
    {"cf.sans.other_standard", "Selected standard is {standard} \u2014 this method belongs to SANS 10142-1, used in South Africa and Namibia."},
    {"cf.sans.col_conductor", "Conductor"},
    {"cf.sans.col_c", "C"},
    {"cf.sans.col_count", "Number in the run"},
    {"cf.sans.col_total", "Total C"},
    {"cf.sans.conductor_area", "{size} mm\u00b2"},
    {"cf.sans.conductor_hover", "Table 6.22 counts this conductor as {area} mm\u00b2 overall. Source: {cite}"},
    {"cf.sans.not_entered", "\u2014"},
    {"cf.sans.k_values_heading", "Conduit K values (table 6.24)"},
    {"cf.sans.k_row", "{size} mm : K {k}"},
    {"cf.sans.k_hover", "Source: {cite}"},
    {"cf.sans.considered", "{conduit} K = {k}"},
    {"cf.sans.considered_too_small", "{conduit} K = {k} \u2014 too small"},
    {"cf.sans.card_title", "SANS 10142-1 conduit size"},
    {"cf.sans.headline", "K = {k}"},
    {"cf.sans.enter_counts", "Enter how many conductors the run needs."},
    {"cf.sans.verdict_pass", "{conduit} conduit \u2014 {k} covers K = {total} for {n} conductors."},
    {"cf.sans.verdict_fail", "K exceeds 640 (50 mm conduit) \u2014 split the run over more than one conduit."},
    {"cf.sans.rec_exact", "Recommended conduit: {conduit} (K = {k} exactly)"},
    {"cf.sans.rec", "Recommended conduit: {conduit} (K = {k})"},
    {"cf.sans.none_large_enough", "No tabulated conduit is large enough"},
    {"cf.sans.in_run", "In the run: {n} conductors ({list})"},
    {"cf.sans.run_item", "{n} \u00d7 {size} mm\u00b2"},
    {"cf.sans.considered_list", "Conduits considered: {list}"},
    {"cf.sans.t622_title", "Table 6.22 cross-check (one conductor size in the run)"},
    {"cf.sans.t622_headline", "{n} \u00d7 {size} mm\u00b2"},
    {"cf.sans.t622_printed", "Table 6.22 allows {n} \u00d7 {size} mm\u00b2 in a {conduit} conduit \u2014 printed in the standard."},
    {"cf.sans.t622_derived", "Table 6.22 is blank for {n} \u00d7 {size} mm\u00b2: {conduit} conduit, derived as K / C = {n}."},
    {"cf.sans.t622_beyond", "{n} \u00d7 {size} mm\u00b2 is beyond every printed Table 6.22 cell \u2014 size the run with the C / K method above."},
    {"cf.sans.t622_smallest", "Smallest conduit by the printed table: {conduit}"},
    {"cf.sans.t622_none_tabulated", "none tabulated"},
    {"cf.sans.basis", "Basis: {basis}"},
    {"cf.sans.basis_printed", "printed table 6.22 cell"},
    {"cf.sans.basis_derived", "app-derived \u230aK / C\u230b \u2014 the standard does not print this cell"},
    {"cf.sans.basis_none", "no cell exists"},
    {"cf.sans.multicore_heading", "Fill limit for multicore cables (cl. 6.5.6.3)"},
    {"cf.sans.wireway", "Wireway:"},
    {"cf.sans.wireway_option", "{kind} ({pct} %)"},
    {"cf.sans.wireway_area", "Wireway internal cross-section (mm\u00b2):"},
    {"cf.sans.cable_count", "Cable: number in the wireway:"},
    {"cf.sans.cable_area", "Cable: overall nominal area per cable (mm\u00b2):"},
    {"cf.sans.wireway_card_title", "Wireway fill"},
    {"cf.sans.wireway_headline", "{pct}% of the wireway"},
    {"cf.sans.wireway_enter", "Enter the wireway area and the cable size."},
    {"cf.sans.wireway_pass", "Within the {pct} % limit \u2014 {allowed} mm\u00b2 of {total} mm\u00b2 may be used."},
    {"cf.sans.wireway_fail", "Over the {pct} % limit \u2014 {allowed} mm\u00b2 may be used, the cable needs {used} mm\u00b2."},
    {"cf.sans.wireway_cables", "Cables: {n} \u00d7 {each} mm\u00b2 = {used} mm\u00b2"},
    {"cf.sans.wireway_summary", "Wireway: {total} mm\u00b2 total, {allowed} mm\u00b2 allowed for {kind}"},
    {"cf.sans.annex", "Worked examples of the C / K method are printed in {annex} ; {edition}. Both apply wherever SANS 10142-1 is used, and they size the conduit from the run rather than from a percentage."},
}};
// clang-format on

std::string cf_text(std::string_view language, std::string_view key, std::string_view default_en) {
    std::string s = tr(key, language);
    if (s != key) return s;
    for (const PageTextEntry& e : CF_FALLBACK_TEXTS) {
        if (e.key == key) return std::string(e.text);
    }
    return std::string(default_en);
}

std::string cf_text(const App& app, std::string_view key, std::string_view default_en) {
    return cf_text(app_ui_language(app), key, default_en);
}

std::string sans_run_item_text(std::string_view language, SansRunItem item) {
    return fill_placeholders(cf_text(language, "cf.sans.run_item", "{n} \u00d7 {size} mm\u00b2"),
                             {{"n", std::to_string(item.count)},
                              {"size", std::string(SANS_CONDUCTORS[item.conductor].label)}});
}

std::string sans_considered_text(std::string_view language, ConsideredConduit c) {
    const SansConduit& conduit = SANS_CONDUITS[c.conduit];
    const std::string t = c.large_enough
                              ? cf_text(language, "cf.sans.considered", "{conduit} K = {k}")
                              : cf_text(language, "cf.sans.considered_too_small", "{conduit} K = {k} \u2014 too small");
    return fill_placeholders(t, {{"conduit", std::string(conduit.label)}, {"k", std::to_string(conduit.k)}});
}

}  // namespace kova
