// Generator Sizing: a standby set for a running load and its largest motor start.
#include <array>
#include <string>

#include <imgui.h>

#include "core/app.hpp"
#include "core/cable_text.hpp"
#include "core/i18n.hpp"
#include "core/text.hpp"
#include "machines/generator.hpp"
#include "ui/shell/page_functions.hpp"
#include "ui/shell/page_widgets.hpp"

namespace kova {
namespace {

struct GeneratorField {
    std::string_view name;
    std::string_view label;
    std::string_view unit;
    std::string_view fallback;
};

constexpr std::array<GeneratorField, 7> GENERATOR_FIELDS = {{
    {"running_kw", "Running load (after diversity)", "kW", "10"},
    {"running_pf", "Running load power factor", "\u2014", "0.8"},
    {"motor_kw", "Motor mechanical power (0 = none)", "kW", "7.5"},
    {"mult", "Starting multiplier", "\u00d7 In", "6.5"},
    {"pf_start", "Power factor at start (DOL \u2248 0.35)", "\u2014", "0.35"},
    {"eff", "Motor efficiency", "\u2014", "0.9"},
    {"xd", "Transient reactance x'd (0.2 typical)", "pu", "0.2"},
}};

std::string generator_id(std::string_view name) { return "kova.generator." + std::string(name); }

std::optional<double> generator_field(Ui& ui, const GeneratorField& f, bool& unreadable) {
    const std::string id = generator_id(f.name);
    const auto v = memory_number_field(ui, f.label, id, f.unit, f.fallback);
    if (!v && !trim_unicode(ui.memory.text(id).value_or("")).empty()) unreadable = true;
    return v;
}

void genset_size_grid() {
    ImGui::PushStyleVar(ImGuiStyleVar_CellPadding, ImVec2(6.0f, 2.0f));
    if (ImGui::BeginTable("##genset_sizes", 6, ImGuiTableFlags_SizingFixedFit | ImGuiTableFlags_BordersInnerV)) {
        for (std::size_t i = 0; i < GENSET_RATINGS_KVA.size(); ++i) {
            if (i % 3 == 0) ImGui::TableNextRow();
            const double kva = GENSET_RATINGS_KVA[i];
            ImGui::TableNextColumn();
            cell_text(fixed_text(kva, 0));
            ImGui::TableNextColumn();
            cell_text(fixed_text(0.8 * kva, 0) + " kW");
        }
        ImGui::EndTable();
    }
    ImGui::PopStyleVar();
}

}  // namespace

void page_generator(App& app, Ui& ui) {
    page_header(tr("page.generator", app_ui_language(app)),
                "Standby generator sizing: the set must pass TWO limits \u2014 the ENGINE (kW: running load plus the "
                "largest motor's starting demand) and the ALTERNATOR (kVA: phasor sum including the motor-start "
                "reactive surge). The page sizes both, applies a 10% prime margin, snaps UP to the next standard "
                "0.8-pf set and estimates the starting voltage dip (dip% \u2248 x'd \u00b7 SkVA_start / S_set \u00b7 100; "
                "\u2264 10% OK, 10\u201315% CAUTION, > 15% FAIL \u2014 contactor hold-in \u2248 15\u201320% dip, IEC "
                "60947-4-1 / NEMA guidance).",
                app.theme);
    GeneratorFields f;
    bool& bad = f.unreadable;
    strong_label("Running load");
    f.running_kw = generator_field(ui, GENERATOR_FIELDS[0], bad);
    f.running_pf = generator_field(ui, GENERATOR_FIELDS[1], bad);
    vertical_space(8.0f);
    strong_label("Largest motor started on the set");
    f.motor_kw = generator_field(ui, GENERATOR_FIELDS[2], bad);
    f.mult = generator_field(ui, GENERATOR_FIELDS[3], bad);
    small_weak_label("Typical multipliers: DOL 6\u20137 \u00d7 In; star-delta 2\u20132.5 \u00d7; soft starter 1.5\u20133 \u00d7; "
                     "VSD \u2248 1 \u00d7.");
    f.pf_start = generator_field(ui, GENERATOR_FIELDS[4], bad);
    f.eff = generator_field(ui, GENERATOR_FIELDS[5], bad);
    vertical_space(8.0f);
    strong_label("Alternator");
    f.xd = generator_field(ui, GENERATOR_FIELDS[6], bad);
    vertical_space(10.0f);
    draw_cable_card(generator_card(f), app.theme);
    vertical_space(10.0f);
    strong_label("Standard genset sizes (kVA, 0.8 pf)");
    genset_size_grid();
}

}  // namespace kova
