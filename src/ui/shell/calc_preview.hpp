// Painting a calculation document as A4 sheets, the way its print copy looks
// on paper.
#pragma once

#include <string_view>

#include <imgui.h>

#include "documents/calc_doc.hpp"

namespace kova {

// Lays out, paginates and paints every sheet into the current window.
void paint_calc_preview(const CalcDoc& doc);

enum class HAnchor { Left, Centre, Right };
enum class VAnchor { Top, Centre, Bottom };
struct TextRect {
    ImVec2 min;
    ImVec2 max;
};
// One unwrapped line of text placed by an anchor point; gives its rectangle.
TextRect paint_text_aligned(ImDrawList* painter, ImVec2 anchor, HAnchor h, VAnchor v, std::string_view text,
                            ImFont* font, float size, ImU32 colour);

}  // namespace kova
