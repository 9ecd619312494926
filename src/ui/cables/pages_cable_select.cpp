// Cable Size + Voltage Drop: the smallest conductor that meets ampacity and
// voltage drop together.
#include <array>

#include <imgui.h>

#include "core/app.hpp"
#include "cables/cable_select.hpp"
#include "core/i18n.hpp"
#include "ui/shell/appearance.hpp"
#include "ui/shell/page_functions.hpp"
#include "ui/cables/pages_cable_common.hpp"

namespace kova {
namespace {

struct SelectInput {
    std::string_view id;
    std::string_view label_en;
    std::string_view unit;
    double fallback;
};

constexpr std::array<SelectInput, 6> INPUTS = {{
    {"ib", "Design current Ib (A)", "A", 20},
    {"v", "Source voltage (V)", "V", 230},
    {"len", "One-way run length (m)", "m", 30},
    {"pf", "Power factor", "", 1.0},
    {"ca", "Ambient factor Ca", "", 1.0},
    {"cg", "Grouping factor Cg", "", 1.0},
}};

}  // namespace

void page_cable_select(App& app, Ui& ui) {
    page_header(t(app, "page.cable_select", "Cable Size + Voltage Drop"),
                "Pick the smallest standard csa that satisfies BOTH the ampacity requirement (Iz \u2265 Ib, IEC "
                "60364-5-52 Table B.52.2 method C, with Ca\u00b7Cg derating) AND the voltage-drop limit for the active "
                "standard \u2014 the two checks every national code applies together.",
                app.theme);
    vertical_space(6.0f);
    strong_label(t(app, "cs.inputs", "Circuit inputs"));
    std::array<double, 6> values{};
    for (std::size_t i = 0; i < INPUTS.size(); ++i) {
        const SelectInput& in = INPUTS[i];
        label_text(t(app, "cs." + std::string(in.id), in.label_en));
        ImGui::SameLine();
        values[i] = id_number_field(app, ui, in.id, in.fallback);
        ImGui::SameLine();
        label_text(in.unit);
    }
    const std::size_t system = memory_index(ui, "cs_three");
    label_text(t(app, "cs.phases", "System"));
    ImGui::SameLine();
    const std::array<std::string, 2> phases{t(app, "cs.ph1", "Single-phase"), t(app, "cs.ph3", "Three-phase")};
    if (auto clicked = radio_row(phases, system, "cs_three")) ui.memory.set_index("cs_three", *clicked);
    vertical_space(8.0f);
    ImGui::Separator();

    CableSelectInputs in{values[0], values[1], values[2], values[3], values[4], values[5],
                         memory_index(ui, "cs_three") == 1};
    draw_cable_card(cable_select_card(app.standard, app.country, app.language, in), app.theme);
    vertical_space(4.0f);
    ImGui::PushFont(font_for(TextStyle::Small));
    weak_label(t(app, "cs.hint",
                 "Checks use the copper/PVC method-C ampacity column shared with Conductor Sizing; the drop model is "
                 "the same impedance model as Max Cable Run (\u03c1 0.0172 \u03a9\u00b7mm\u00b2/m + 0.00015 \u03a9/m "
                 "reactance proxy)."));
    ImGui::PopFont();
}

}  // namespace kova
