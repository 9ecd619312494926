#include "ui/protective/protective_widgets.hpp"

#include <imgui.h>

#include "ui/shell/widgets.hpp"

namespace kova {
namespace {

constexpr Rgb FIELD_NOTE_RED{220, 80, 80};

void store_choice(Ui& ui, const OptionRow& row, std::size_t clicked) {
    if (row.flag) {
        ui.memory.set_flag(row.id, row.first_is_true ? clicked == 0 : clicked != 0);
    } else {
        ui.memory.set_index(row.id, clicked);
    }
}

}  // namespace

NumberInput memory_input(const Ui& ui, std::string_view id) {
    return NumberInput{memory_number(ui, id), memory_text_invalid(ui, id)};
}

bool memory_flag(const Ui& ui, std::string_view id) { return ui.memory.flag(id).value_or(false); }

void draw_option_row(Ui& ui, const OptionRow& row) {
    strong_label(row.label);
    if (auto c = wrapped_selectables(std::span<const std::string>(row.options), row.selected, row.id)) {
        store_choice(ui, row, *c);
    }
}

void draw_field_grid(Ui& ui, const FieldGrid& grid) {
    ImGui::PushStyleVar(ImGuiStyleVar_CellPadding, ImVec2(4.0f, 3.0f));
    if (ImGui::BeginTable(grid.id.c_str(), 2, ImGuiTableFlags_SizingFixedFit)) {
        for (const auto& r : grid.rows) {
            ImGui::TableNextRow();
            ImGui::TableSetColumnIndex(0);
            if (r.strong_label) {
                strong_label(r.label);
            } else {
                cell_text(r.label);
            }
            ImGui::TableSetColumnIndex(1);
            if (r.choice) {
                ImGui::PushID(r.choice->id.c_str());
                for (std::size_t i = 0; i < r.choice->options.size(); ++i) {
                    if (i > 0) ImGui::SameLine();
                    ImGui::PushID(static_cast<int>(i));
                    if (inline_selectable(r.choice->options[i], i == r.choice->selected)) store_choice(ui, *r.choice, i);
                    ImGui::PopID();
                }
                ImGui::PopID();
                continue;
            }
            id_text_field(ui, r.id, r.hint, 120.0f);
            if (r.aside) {
                ImGui::SameLine();
                weak_label(*r.aside);
            }
            for (const auto& note : r.notes) colored_label(note, FIELD_NOTE_RED);
        }
        ImGui::EndTable();
    }
    ImGui::PopStyleVar();
}

}  // namespace kova
