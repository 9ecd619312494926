// The print preview's sheet geometry and pagination, kept free of drawing so
// the page breaks can be checked on their own.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kova {

// An A4 sheet in pixels at scale s (pixels per sheet millimetre).
struct SheetGeometry {
    float s = 1.4f;
    float margin = 0.0f;         // m = 16 s
    float width = 0.0f;          // W = 210 s
    float height = 0.0f;         // H = 297 s
    float content = 0.0f;        // C = W - 2m
    float label_column = 0.0f;   // L = 0.46 C
    float bottom_limit = 0.0f;   // B = H - m - 8 s
    float section_step = 0.0f;   // 6 s
};

// The scale that fits a sheet into `available_width` pixels, between 1.4 and 4.
SheetGeometry sheet_geometry(float available_width);
// A point size as pixels on the sheet (never below 4).
float sheet_font_px(float points, float s);

enum class BlockKind { InputsHeading, InputRow, ResultsHeading, ResultRow, NotesHeading, Note };

struct PreviewBlock {
    BlockKind kind;
    std::size_t index = 0;  // the row or note number; 0 for headings
    bool operator==(const PreviewBlock&) const = default;
};
using PreviewPage = std::vector<PreviewBlock>;

struct PaginationInput {
    float title_height = 0.0f;
    float sub_lines_height = 0.0f;  // all sub lines together
    std::vector<float> input_heights;
    std::vector<float> result_heights;
    std::vector<float> note_heights;
};

// The top of the first input row on the first sheet, below title, sub lines,
// header rule and the Inputs heading.
float first_sheet_rows_top(const SheetGeometry& g, float title_height, float sub_lines_height);

// Splits the blocks into sheets. A row never starts below the bottom limit
// unless it is alone on its sheet; a Results or Notes heading never ends a
// sheet without room for a row under it.
std::vector<PreviewPage> paginate_preview(const SheetGeometry& g, const PaginationInput& in);

// "Korvane® Assistant — {title} — {k}/{n}".
std::string sheet_footer(std::string_view title, std::size_t page, std::size_t pages);

}  // namespace kova
