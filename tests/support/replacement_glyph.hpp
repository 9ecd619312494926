// Finding "?" boxes on a screenshot: the places where the glyph of the
// replacement character (U+FFFD, which the font atlas draws for a character
// it lacks) appears, by normalised cross-correlation with that glyph as the
// base font draws it at the program's text sizes.
#pragma once

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <stb_truetype.h>

#include "platform/platform.hpp"
#include "support/x11_program.hpp"

namespace kova::x11 {

struct GlyphTemplate {
    int width = 0, height = 0;
    std::vector<float> ink;  // 0..1
};

// U+FFFD of the font file at each pixel size.
inline std::vector<GlyphTemplate> replacement_glyphs(const std::filesystem::path& font_file,
                                                     const std::vector<float>& sizes_px) {
    std::vector<GlyphTemplate> out;
    const auto bytes = platform::read_file(font_file, 64u << 20);
    if (!bytes) return out;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes->data());
    stbtt_fontinfo info;
    if (!stbtt_InitFont(&info, data, stbtt_GetFontOffsetForIndex(data, 0))) return out;
    for (float px : sizes_px) {
        int w = 0, h = 0, xo = 0, yo = 0;
        unsigned char* bmp = stbtt_GetCodepointBitmap(&info, 0, stbtt_ScaleForPixelHeight(&info, px), 0xFFFD, &w, &h,
                                                      &xo, &yo);
        if (bmp == nullptr) continue;
        GlyphTemplate t{w, h, {}};
        for (int i = 0; i < w * h; ++i) t.ink.push_back(bmp[i] / 255.0f);
        stbtt_FreeBitmap(bmp, nullptr);
        if (w >= 5 && h >= 5) out.push_back(std::move(t));
    }
    return out;
}

struct Spot {
    int x = 0, y = 0;
    float score = 0.0f;
};

// Places where a template matches (|correlation| at least `threshold`, so
// dark text on light and light on dark alike).
inline std::vector<Spot> find_glyph(const Screenshot& shot, const std::vector<GlyphTemplate>& templates,
                                    float threshold = 0.85f) {
    std::vector<float> lum(static_cast<std::size_t>(shot.width) * shot.height);
    for (std::size_t i = 0; i < lum.size(); ++i) {
        lum[i] = (0.299f * shot.rgb[3 * i] + 0.587f * shot.rgb[3 * i + 1] + 0.114f * shot.rgb[3 * i + 2]) / 255.0f;
    }
    std::vector<Spot> spots;
    for (const GlyphTemplate& t : templates) {
        const int n = t.width * t.height;
        float tmean = 0.0f;
        for (float v : t.ink) tmean += v;
        tmean /= static_cast<float>(n);
        float tvar = 0.0f;
        for (float v : t.ink) tvar += (v - tmean) * (v - tmean);
        for (int y = 0; y + t.height <= shot.height; ++y) {
            for (int x = 0; x + t.width <= shot.width; ++x) {
                // Flat regions hold no glyph: a quick look at the centre row first.
                const float* row = &lum[static_cast<std::size_t>(y + t.height / 2) * shot.width + x];
                float lo = 1.0f, hi = 0.0f;
                for (int i = 0; i < t.width; ++i) lo = std::min(lo, row[i]), hi = std::max(hi, row[i]);
                if (hi - lo < 0.25f) continue;
                float mean = 0.0f;
                for (int j = 0; j < t.height; ++j) {
                    const float* r = &lum[static_cast<std::size_t>(y + j) * shot.width + x];
                    for (int i = 0; i < t.width; ++i) mean += r[i];
                }
                mean /= static_cast<float>(n);
                float cross = 0.0f, var = 0.0f;
                for (int j = 0; j < t.height; ++j) {
                    const float* r = &lum[static_cast<std::size_t>(y + j) * shot.width + x];
                    const float* k = &t.ink[static_cast<std::size_t>(j) * t.width];
                    for (int i = 0; i < t.width; ++i) {
                        cross += (r[i] - mean) * (k[i] - tmean);
                        var += (r[i] - mean) * (r[i] - mean);
                    }
                }
                if (var <= 0.0f || tvar <= 0.0f) continue;
                const float score = std::fabs(cross) / std::sqrt(var * tvar);
                if (score >= threshold) spots.push_back({x, y, score});
            }
        }
    }
    return spots;
}

}  // namespace kova::x11
