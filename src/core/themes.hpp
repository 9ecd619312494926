// The 14 colour themes. Besides the toolkit's look, each gives the three
// colours the system's own widgets paint with: accent, pass and fail.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace kova {

struct Rgb {
    std::uint8_t r, g, b;
};

struct Palette {
    std::string_view id;
    float text_scale;
    Rgb background;
    Rgb text_colour;
    Rgb widget_fill_1;
    Rgb widget_fill_2;
    Rgb widget_fill_3;
    Rgb accent;
    Rgb pass;
    Rgb fail;
    bool dark;
};

extern const std::array<Palette, 14> THEMES;

// The theme with exactly this id; "system" for any other text.
const Palette& theme_palette(std::string_view id);

// Text sizes of a theme at a chosen body size.
struct TextSizes {
    float small, body, monospace, button, heading;
};
TextSizes text_sizes(std::string_view theme_id, float font_size);

}  // namespace kova
