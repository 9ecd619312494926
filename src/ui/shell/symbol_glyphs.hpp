// Pictures of symbols the font atlas cannot hold as text: Dear ImGui is built
// here with 16-bit characters, so emoji and other symbols above U+FFFF, and
// flags written as two regional-indicator letters, are drawn from small
// colour bitmaps placed in the atlas under private-use characters.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace kova {

// A symbol: a code point above U+FFFF, or a flag (FLAG_KEY_BASE plus the two
// letters' offsets from U+1F1E6).
inline constexpr char32_t FLAG_KEY_BASE = 0x200000;
inline char32_t flag_key(char32_t ri_first, char32_t ri_second) {
    return FLAG_KEY_BASE | ((ri_first - 0x1F1E6) << 5) | (ri_second - 0x1F1E6);
}
inline bool is_regional_indicator(char32_t c) { return c >= 0x1F1E6 && c <= 0x1F1FF; }

struct SymbolBitmap {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;  // straight (not premultiplied) alpha
    bool coloured = false;            // drawn untinted; otherwise a mask in the text colour
};

// The symbol scaled to fit `height_px` (flags keep their 4:3 shape); none when
// no installed font draws it. Safe to call from the atlas builder's thread.
std::optional<SymbolBitmap> rasterise_symbol(char32_t key, int height_px);

}  // namespace kova
