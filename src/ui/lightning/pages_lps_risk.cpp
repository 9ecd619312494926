// Lightning Risk Assessment: the governing lightning-protection document of
// the selected Standard and, where the page holds its method, that method's
// calculation (IEC 62305-2, GB 50057, BNBC and the national calculators).
#include <array>
#include <string>
#include <vector>

#include <imgui.h>

#include "core/cable_text.hpp"
#include "core/i18n.hpp"
#include "core/number_text.hpp"
#include "core/text.hpp"
#include "lightning/bnbc.hpp"
#include "lightning/gb50057.hpp"
#include "lightning/iec_risk.hpp"
#include "lightning/lightning_text.hpp"
#include "lightning/lps_page.hpp"
#include "ui/lightning/lps_bodies.hpp"
#include "ui/lightning/lps_widgets.hpp"
#include "ui/shell/page_functions.hpp"
#include "ui/shell/page_widgets.hpp"
#include "ui/shell/widgets.hpp"

namespace kova {
namespace {

void iec_risk_body(App& app, Ui& ui, std::string_view language) {
    const IecRiskInputs in = iec_risk_inputs(ui.memory);

    const std::string type_caption = t(app, "lps.structure_type", "Structure type (tolerable risk N_T):");
    std::vector<std::string> labels;
    for (std::size_t i = 0; i < STRUCTURE_TYPES.size(); ++i) labels.push_back(structure_type_name(language, i));
    lps_picker(ui, type_caption, "lps_type_idx", labels, in.type_row);
    record_input(caption_label(type_caption), structure_type_name(language, in.type_row), "");

    const double cd = LOCATION_FACTORS[in.cd_row > 3 ? 1 : in.cd_row].cd;
    vertical_space(4.0f);
    const std::string cd_caption = t(app, "lps.location", "Relative location (factor C_D, Table A.1):");
    labels.clear();
    for (std::size_t i = 0; i < LOCATION_FACTORS.size(); ++i) {
        labels.push_back(location_name(language, i) + " — " + fixed_text(LOCATION_FACTORS[i].cd, 2));
    }
    lps_picker(ui, cd_caption, "lps_cd_idx", labels, in.cd_row);
    record_input(caption_label(cd_caption), location_name(language, in.cd_row) + " (C_D = " + fixed_text(cd, 2) + ")",
                 "");

    vertical_space(4.0f);
    if (lps_grid_begin("lps_dims")) {
        lps_dimension_rows(app, ui, true, "e.g. 20", "e.g. 10", "e.g. 10");
        lps_grid_end();
    }

    vertical_space(4.0f);
    const std::string ng_caption =
        t(app, "lps.ng_region", "Ground flash density N_G (strikes/km²/yr) — region preset:");
    labels.clear();
    for (std::size_t i = 0; i < NG_REGIONS.size(); ++i) {
        labels.push_back(ng_region_name(language, i) + " (" + std::string(NG_REGIONS[i].range) + ")");
    }
    lps_picker(ui, ng_caption, "lps_region_idx", labels, in.region_row);
    record_input(caption_label(ng_caption), ng_region_name(language, in.region_row), "");

    const std::string custom = t(app, "lps.ng_custom", "…or enter N_G manually:");
    ImGui::AlignTextToFramePadding();
    label_text(custom);
    ImGui::SameLine();
    lps_number_field("lps_ng", "e.g. 4", stored_text_invalid(ui.memory, "lps_ng"), app, ui);
    record_input(custom, ui.memory.text("lps_ng").value_or(""), "");

    vertical_space(4.0f);
    const std::string measures = t(app, "lps.measures", "Protection measures (reduce the risk components):");
    labels = {t(app, "lps.class_none", "No LPS"), "LPL I", "LPL II", "LPL III", "LPL IV"};
    lps_picker(ui, measures, "lps_class_idx", labels, in.class_idx);
    record_input(caption_label(measures), labels[std::min<std::size_t>(in.class_idx, 4)], "");

    lps_checkbox(ui, "lps_bond",
                 t(app, "lps.bonding", "Equipotential bonding / soil equipotentialization (P_A → 1e-2, Table B.1)"));
    lps_checkbox(ui, "lps_spd",
                 t(app, "lps.spd", "Coordinated SPD system per IEC 62305-4 (P_C → 0.05/0.02/0.01, Table B.3)"));
    vertical_space(10.0f);

    const IecRiskCards cards = iec_risk_cards(app, iec_risk(in));
    draw_cable_card(cards.verdict, app.theme);
    if (!cards.components) return;
    vertical_space(8.0f);
    draw_cable_card(*cards.components, app.theme);
    small_weak_label(iec_area_note(language));
    vertical_space(6.0f);
    small_weak_label(iec_sources_text(app));
}

void gb50057_screen(App& app, Ui& ui) {
    strong_label("GB 50057-2010 防雷分类与年预计雷击次数 (cl. 3.0.1–3.0.4 · Annex A · Table 5.2.12)");
    weak_label(
        "The Chinese code sorts a structure into three classes by importance and use (cl. 3.0.1–3.0.4); where use "
        "alone does not decide, the expected annual number of strikes N = k·N_g·A_e (Annex A.0.1) selects class II "
        "or III against the N thresholds. Class I is set by explosive hazard only — N never selects it.");
    const GbInputs in = gb_inputs(ui.memory);
    vertical_space(4.0f);
    if (lps_grid_begin("lps_gb_dims")) {
        lps_dimension_rows(app, ui, false, "e.g. 20", "e.g. 10", "e.g. 10");
        lps_input_row(t(app, "lps.gb_td", "Mean annual thunderstorm days T_d (d/a):"), "lps_gb_td", "e.g. 40",
                      stored_text_invalid(ui.memory, "lps_gb_td"), app, ui);
        lps_input_row(t(app, "lps.gb_ng", "…or N_g published by the local meteorological station (strikes/km²/a):"),
                      "lps_gb_ng", "optional", stored_text_invalid(ui.memory, "lps_gb_ng"), app, ui);
        lps_grid_end();
    }
    vertical_space(4.0f);
    std::vector<std::string> labels;
    for (const GbFactor& f : GB_K_FACTORS) labels.push_back(std::string(f.label) + " — k = " + fmt_shortest(f.k));
    lps_picker(ui, t(app, "lps.gb_k", "Correction factor k (cl. A.0.1):"), "lps_gb_k_idx", labels, in.k_row);
    vertical_space(4.0f);
    labels.clear();
    for (const GbGroup& g : GB_GROUPS) labels.emplace_back(g.label);
    lps_picker(ui, t(app, "lps.gb_cat", "Occupancy group carrying the N thresholds (cl. 3.0.3-9/10 · 3.0.4-2/3):"),
               "lps_gb_cat_idx", labels, in.group_row);
    vertical_space(4.0f);
    labels.clear();
    for (const GbDeclared& d : GB_DECLARED) labels.push_back(t(app, d.key, d.label));
    lps_picker(ui, t(app, "lps.gb_declared", "Class the structure's use already fixes (cl. 3.0.2 · 3.0.3 items 1–8):"),
               "lps_gb_declared_idx", labels, in.declared_row);
    vertical_space(10.0f);

    const auto result = gb_screen(in);
    draw_cable_card(gb_card(app, result), app.theme);
    if (!gb_card_computed(result)) return;
    vertical_space(8.0f);
    weak_label(t(app, "lps.gb_scope",
                 "Scope: this screen covers cl. 3.0.1–3.0.4 and Annex A.0.1–A.0.3 for a rectangular structure with no "
                 "neighbouring-building reduction (A.0.3 items 2, 3, 5, 6) and no stepped-roof rule (A.0.3 item 7). "
                 "The design rules of cl. 4.2–4.5 and the protection measures of cl. 5 are not assessed here."));
    weak_label(
        "Sources: GB 50057-2010 建筑物防雷设计规范 (issued 2010-11-03, effective 2011-10-01; MOHURD announcement No. "
        "824) — clause text and Annex A held in the maker's internal lightning research note.");
}

void bnbc_screen(App& app, Ui& ui) {
    strong_label(
        "BNBC 2020 Part 8 Sec. 1.3.33 — লাইটনিং প্রোটেকশন / Lightning Protection of Buildings (Table 8.1.27 · Table "
        "8.1.28)");
    weak_label(
        "Bangladesh decides whether a building needs protection with a points screen, not a probability: seven "
        "indices (A use, B construction, C contents, D isolation, E terrain, F height, G lightning prevalence) are "
        "summed and Sec. 1.3.33.5 judges the sum against a marginal Risk Index of 40. Table 8.1.27(c) note c takes "
        "one case out of the sum entirely — a structure higher than 53 m requires protection in all cases.");
    const BnbcFields fields = bnbc_fields(ui.memory);
    struct Picker {
        std::string_view id, key, caption;
    };
    static constexpr std::array<Picker, 5> PICKERS = {{
        {"lps_bnbc_a", "lps.bnbc_a", "Index A — use of the structure (Table 8.1.27(a)):"},
        {"lps_bnbc_b", "lps.bnbc_b", "Index B — type of construction (Table 8.1.27(a)):"},
        {"lps_bnbc_c", "lps.bnbc_c", "Index C — contents / consequential effects (Table 8.1.27(b)):"},
        {"lps_bnbc_d", "lps.bnbc_d", "Index D — degree of isolation (Table 8.1.27(b)):"},
        {"lps_bnbc_e", "lps.bnbc_e", "Index E — type of terrain (Table 8.1.27(b)):"},
    }};
    for (std::size_t i = 0; i < PICKERS.size(); ++i) {
        std::vector<std::string> labels;
        for (const BnbcIndexRow& r : BNBC_INDEX_TABLES[i]) labels.emplace_back(r.label);
        lps_picker(ui, t(app, PICKERS[i].key, PICKERS[i].caption), PICKERS[i].id, labels, fields.rows[i]);
    }
    vertical_space(4.0f);
    if (lps_grid_begin("lps_bnbc_inputs")) {
        lps_wide_input_row(t(app, "lps.height", "Building height H (m):"), "lps_bnbc_h", "e.g. 12", !fields.h, app,
                           ui);
        lps_wide_input_row(t(app, "lps.bnbc_td", "Mean annual thunderstorm days T_d (d/a) for Index G:"),
                           "lps_bnbc_td", "e.g. 25", !fields.td, app, ui);
        lps_wide_input_row(t(app, "lps.bnbc_area", "Roof / base plan area (m²) — air spikes and down conductors:"),
                           "lps_bnbc_area", "e.g. 240", !fields.area, app, ui);
        lps_wide_input_row(t(app, "lps.bnbc_per", "Perimeter (m) — the alternative down-conductor rule (optional):"),
                           "lps_bnbc_per", "optional", !fields.perimeter, app, ui);
        lps_wide_input_row(
            t(app, "lps.bnbc_storeys", "Number of storeys — earth-termination limit (optional, default 1):"),
            "lps_bnbc_storeys", "e.g. 5", !fields.storeys, app, ui);
        lps_grid_end();
    }
    vertical_space(10.0f);
    const BnbcView view = bnbc_view(app, fields);
    draw_cable_card(view.card, app.theme);
    if (!view.computed) return;
    vertical_space(8.0f);
    weak_label(
        "Scope: this screen covers the seven Table 8.1.27 indices, the marginal Risk Index of 40, the 53 m rule, the "
        "air-spike thumb rule, both down-conductor counts and the earth-termination limit. Not assessed here: the "
        "clearance formula (8.1.1) H·D ≥ 0.3·R/(15·n), which needs the measured earth resistance, and the component "
        "dimensions of Table 8.1.29, which are design data with no verdict.");
    weak_label(
        "Source: Bangladesh National Building Code 2020, Ministry of Housing and Public Works, S.R.O. No. "
        "55-Law/2020 (notification 18-02-2020), Part 8 Ch. 1 Sec. 1.3.33, pp. 4602-4609 — held in the maker's "
        "internal research notes (a held copy of the code and a transcription with a source line per figure).");
}

}  // namespace

void page_lps_risk(App& app, Ui& ui) {
    const LpsHeaderText head = lps_header_text(app);
    page_header(head.title, head.subtitle, app.theme);
    vertical_space(6.0f);
    weak_label(head.governing);
    weak_label(head.family);
    vertical_space(4.0f);
    const std::string language(app_ui_language(app));
    switch (lps_body(app.standard)) {
        case LpsBody::Gb50057: gb50057_screen(app, ui); return;
        case LpsBody::So153: so153_calculator(app, ui); return;
        case LpsBody::Nfc17102:
            // The risk analysis under NF C 17-102 is the IEC 62305-2 method, so its verdict is drawn first.
            iec_risk_body(app, ui, language);
            vertical_space(12.0f);
            nfc17102_calculator(app, ui);
            return;
        case LpsBody::Bnbc: bnbc_screen(app, ui); return;
        case LpsBody::As1768: as1768_calculator(app, ui); return;
        case LpsBody::JisNotice:
            lps_notice_box(jis_notice());
            vertical_space(6.0f);
            related_page_links(app);
            return;
        case LpsBody::Iec: iec_risk_body(app, ui, language); return;
        case LpsBody::Notice:
            lps_notice_box(own_method_notice(lightning_profile(app.standard), language));
            vertical_space(6.0f);
            related_page_links(app);
            return;
    }
}

}  // namespace kova
