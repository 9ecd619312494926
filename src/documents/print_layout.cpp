#include "documents/print_layout.hpp"

#include <algorithm>

namespace kova {

SheetGeometry sheet_geometry(float available_width) {
    SheetGeometry g;
    g.s = std::clamp(std::max(available_width - 10.0f, 200.0f) / 210.0f, 1.4f, 4.0f);
    g.margin = 16.0f * g.s;
    g.width = 210.0f * g.s;
    g.height = 297.0f * g.s;
    g.content = g.width - 2.0f * g.margin;
    g.label_column = 0.46f * g.content;
    g.bottom_limit = g.height - g.margin - 8.0f * g.s;
    g.section_step = 6.0f * g.s;
    return g;
}

float sheet_font_px(float points, float s) {
    constexpr float MM_PER_POINT = 0.352778f;
    return std::max(points * MM_PER_POINT * s, 4.0f);
}

float first_sheet_rows_top(const SheetGeometry& g, float title_height, float sub_lines_height) {
    const float s = g.s;
    return g.margin + 4.0f * s + title_height + 1.5f * s + sub_lines_height + 4.0f * s + g.section_step +
           g.section_step;
}

std::vector<PreviewPage> paginate_preview(const SheetGeometry& g, const PaginationInput& in) {
    std::vector<PreviewPage> pages(1);
    const float later_top = g.margin + g.section_step;
    float y = first_sheet_rows_top(g, in.title_height, in.sub_lines_height);
    const auto new_page = [&] {
        pages.emplace_back();
        y = later_top;
    };
    const auto rows = [&](BlockKind kind, const std::vector<float>& heights) {
        for (std::size_t i = 0; i < heights.size(); ++i) {
            if (y + heights[i] > g.bottom_limit && !pages.back().empty()) new_page();
            pages.back().push_back(PreviewBlock{kind, i});
            y += heights[i];
        }
    };
    const auto heading = [&](BlockKind kind) {
        if (y + 2.0f * g.section_step > g.bottom_limit) new_page();
        pages.back().push_back(PreviewBlock{kind, 0});
        y += g.section_step;
    };

    pages.back().push_back(PreviewBlock{BlockKind::InputsHeading, 0});
    rows(BlockKind::InputRow, in.input_heights);
    heading(BlockKind::ResultsHeading);
    rows(BlockKind::ResultRow, in.result_heights);
    if (!in.note_heights.empty()) {
        heading(BlockKind::NotesHeading);
        for (std::size_t i = 0; i < in.note_heights.size(); ++i) {
            if (y + in.note_heights[i] > g.bottom_limit) new_page();
            pages.back().push_back(PreviewBlock{BlockKind::Note, i});
            y += in.note_heights[i];
        }
    }
    return pages;
}

std::string sheet_footer(std::string_view title, std::size_t page, std::size_t pages) {
    return "Korvane\u00AE Assistant \u2014 " + std::string(title) + " \u2014 " + std::to_string(page) + "/" +
           std::to_string(pages);
}

}  // namespace kova
