// Putting the chosen theme, text size and font family into effect in
// Dear ImGui. Font changes take effect from the next frame: the atlas is
// rebuilt between frames, never while one is being drawn.
#pragma once

#include <string_view>

#include <imgui.h>

#include "themes.hpp"

namespace kova {

enum class TextStyle { Small, Body, Monospace, Button, Heading };

void apply_theme(std::string_view theme_id, float font_size);
void apply_font(std::string_view family);

// True when a theme, size or font change asks for a new font atlas.
bool font_atlas_stale();
// Rebuilds the font atlas (call between frames); the renderer then uploads
// the new atlas texture.
void rebuild_font_atlas();

ImFont* font_for(TextStyle style);
// The loaded font closest to a size in points.
ImFont* font_at(float size_pt);
float font_size_of(TextStyle style);

// Whether the current look is dark (for colours that differ by look).
bool visuals_dark();

ImU32 to_u32(Rgb c, std::uint8_t alpha = 255);
ImVec4 to_vec4(Rgb c, std::uint8_t alpha = 255);

}  // namespace kova
