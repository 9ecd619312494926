#include "ui/cables/pages_cable_document.hpp"

#include <imgui.h>

#include "cables/page_text.hpp"
#include "ui/shell/appearance.hpp"
#include "ui/cables/pages_cable_common.hpp"
#include "ui/shell/textures.hpp"
#include "ui/shell/widgets.hpp"

namespace kova {

void document_identity_box(const DocumentPageView& view, Standard s) {
    document_identity_box(view.doc_country, view.doc_country_shown, view.document, s);
}

void draw_document_head(const DocumentPageView& view, Standard s, std::string_view theme) {
    page_header(view.title, view.subtitle, theme);
    vertical_space(4.0f);
    document_identity_box(view, s);
    vertical_space(6.0f);
    record_input("Country", view.doc_country, "");
    record_input("Document", view.document, "");
}

void record_document_inputs(const DocumentPageView& view) {
    for (const auto& in : view.inputs) record_input(in.label, in.value, in.unit);
}

void document_input_row(Ui& ui, const std::string& label, std::string_view id, std::string_view hint, bool error,
                        const std::string& err) {
    ImGui::TableNextRow();
    ImGui::TableSetColumnIndex(0);
    cell_text(label);
    ImGui::TableSetColumnIndex(1);
    tracked_text_field(ui, id, hint, 120.0f);
    if (error) {
        ImGui::SameLine();
        colored_label(err, Rgb{220, 80, 80});
    }
}

void draw_document_tail(const DocumentPageView& view, std::string_view theme) {
    vertical_space(10.0f);
    begin_framed_group(14.0f, 12.0f);
    accent_heading(view.wording_heading, theme);
    if (view.wording_weak) weak_label(*view.wording_weak);
    vertical_space(4.0f);
    for (const auto& line : view.wording_block1) label_text(line);
    if (!view.wording_block2.empty()) {
        vertical_space(4.0f);
        for (const auto& line : view.wording_block2) label_text(line);
    }
    end_framed_group();

    vertical_space(10.0f);
    begin_framed_group(14.0f, 12.0f);
    accent_heading(view.cmp_title, theme);
    weak_label(view.cmp_body);
    vertical_space(6.0f);
    const int columns = static_cast<int>(view.cmp_headers.size());
    ImGui::PushStyleVar(ImGuiStyleVar_CellPadding, ImVec2(10.0f, 4.0f));
    if (ImGui::BeginTable("##comparison", columns, ImGuiTableFlags_RowBg | ImGuiTableFlags_SizingFixedFit)) {
        ImGui::TableNextRow(ImGuiTableRowFlags_Headers);
        for (int c = 0; c < columns; ++c) {
            ImGui::TableSetColumnIndex(c);
            cell_text(view.cmp_headers[static_cast<std::size_t>(c)]);
        }
        for (const auto& row : view.cmp_rows) {
            ImGui::TableNextRow();
            ImGui::TableSetColumnIndex(0);
            flag_name_label(document_country(row.standard), row.name, row.selected);
            for (std::size_t i = 0; i < row.values.size(); ++i) {
                ImGui::TableSetColumnIndex(static_cast<int>(i) + 1);
                cell_text(row.values[i]);
            }
            ImGui::TableSetColumnIndex(columns - 1);
            if (row.selected) cell_text(view.cmp_selected);
        }
        ImGui::EndTable();
    }
    ImGui::PopStyleVar();
    if (view.cmp_footnote) weak_label(*view.cmp_footnote);
    end_framed_group();

    vertical_space(6.0f);
    ImGui::PushFont(font_for(TextStyle::Small));
    weak_label(view.sources);
    ImGui::PopFont();
}

}  // namespace kova
