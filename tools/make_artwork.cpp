// Draws the program's own artwork (window icon, logo, warranty badge) and
// writes it under data/. Run by hand when the artwork changes; the output is
// committed. Usage: make_artwork <data-dir>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <stb_image_write.h>

namespace {

// A position as fractions of the canvas, 0 to 1 on both axes with y growing downwards, so one
// outline serves every image size.
struct Pt {
    double x, y;
};

// RGBA pixels, four bytes each, row by row from the top. They start fully transparent, so whatever
// no shape covers stays see-through in the PNG.
struct Canvas {
    int w, h;
    std::vector<unsigned char> px;
    Canvas(int w_, int h_) : w(w_), h(h_), px(static_cast<std::size_t>(w_) * h_ * 4, 0) {}
    // Source-over blend of a colour with coverage `a` (0..1).
    void blend(int x, int y, const unsigned char c[4], double a) {
        // Pixels off the canvas and zero coverage are dropped here, before the index is computed.
        if (x < 0 || y < 0 || x >= w || y >= h || a <= 0) return;
        unsigned char* d = &px[(static_cast<std::size_t>(y) * w + x) * 4];
        const double sa = a * c[3] / 255.0;
        const double da = d[3] / 255.0;
        const double oa = sa + da * (1 - sa);
        for (int k = 0; k < 3; ++k) {
            // Colour is stored unmultiplied by alpha, hence the division by oa. Amber at coverage
            // 0.5 over an empty pixel keeps 255,196,0 and gets alpha 128, so edges don't darken.
            const double v = oa > 0 ? (c[k] * sa + d[k] * da * (1 - sa)) / oa : 0;
            d[k] = static_cast<unsigned char>(std::lround(std::clamp(v, 0.0, 255.0)));
        }
        d[3] = static_cast<unsigned char>(std::lround(oa * 255));
    }
};

// Even-odd test: each edge crossed by a ray running towards larger x flips the result. The last
// point joins the first, and an empty outline gives false.
bool inside(const std::vector<Pt>& poly, double x, double y) {
    bool in = false;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        // The edge must straddle y, which also rules out horizontal edges and so keeps the
        // division below from hitting zero.
        if (((poly[i].y > y) != (poly[j].y > y)) &&
            (x < (poly[j].x - poly[i].x) * (y - poly[i].y) / (poly[j].y - poly[i].y) + poly[i].x)) {
            in = !in;
        }
    }
    return in;
}

// Fills a shape given by a coverage test, 4x4 supersampled.
template <class F>
void fill(Canvas& c, const unsigned char colour[4], F covers) {
    for (int y = 0; y < c.h; ++y) {
        for (int x = 0; x < c.w; ++x) {
            int n = 0;
            for (int sy = 0; sy < 4; ++sy) {
                for (int sx = 0; sx < 4; ++sx) {
                    // Samples sit at the centres of a 4x4 grid, at offsets 0.125, 0.375, 0.625 and
                    // 0.875. Dividing by width and height separately stretches shapes on a canvas
                    // that isn't square.
                    if (covers((x + (sx + 0.5) / 4.0) / c.w, (y + (sy + 0.5) / 4.0) / c.h)) ++n;
                }
            }
            c.blend(x, y, colour, n / 16.0);
        }
    }
}

bool in_rounded_square(double u, double v, double inset, double radius) {
    const double lo = inset, hi = 1 - inset;
    if (u < lo || u > hi || v < lo || v > hi) return false;
    // Clamping finds the nearest point of the inner square left after removing the radius, so only
    // corners are rounded. It needs inset + radius of at most 0.5, or the clamp bounds would
    // cross.
    const double cx = std::clamp(u, lo + radius, hi - radius);
    const double cy = std::clamp(v, lo + radius, hi - radius);
    return (u - cx) * (u - cx) + (v - cy) * (v - cy) <= radius * radius;
}

const std::vector<Pt> BOLT = {{0.58, 0.14}, {0.30, 0.56}, {0.48, 0.56}, {0.40, 0.88},
                              {0.72, 0.42}, {0.53, 0.42}, {0.64, 0.14}};

Canvas draw_emblem(int size) {
    Canvas c(size, size);
    const unsigned char navy[4] = {18, 52, 96, 255};
    const unsigned char blue[4] = {0, 110, 200, 255};
    const unsigned char amber[4] = {255, 196, 0, 255};
    // Later fills cover earlier ones: navy is the base, blue takes the lower half inside a navy
    // rim, and the bolt goes on top.
    fill(c, navy, [](double u, double v) { return in_rounded_square(u, v, 0.04, 0.18); });
    fill(c, blue, [](double u, double v) { return in_rounded_square(u, v, 0.09, 0.14) && v > 0.5; });
    fill(c, amber, [](double u, double v) { return inside(BOLT, u, v); });
    return c;
}

std::string png_bytes(const Canvas& c) {
    std::string out;
    stbi_write_png_to_func(
        [](void* ctx, void* data, int size) { static_cast<std::string*>(ctx)->append(static_cast<char*>(data), size); },
        &out, c.w, c.h, 4, c.px.data(), c.w * 4);
    return out;
}

// Low byte first, as the icon format requires: 0x0120 becomes 20 01.
void put16(std::string& s, unsigned v) {
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>((v >> 8) & 0xFF);
}
void put32(std::string& s, std::uint32_t v) {
    put16(s, v & 0xFFFF);
    put16(s, v >> 16);
}

// The directory must already exist, since opening the stream doesn't create it. An existing file
// is replaced.
bool write(const std::string& path, const std::string& bytes) {
    std::ofstream o(path, std::ios::binary | std::ios::trunc);
    o << bytes;
    return static_cast<bool>(o);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_artwork <data-dir>\n");
        return 2;
    }
    const std::string dir = argv[1];
    // Window icon: six PNG images in one icon container.
    const int sizes[] = {32, 48, 64, 128, 192, 256};
    std::vector<std::string> images;
    for (int s : sizes) images.push_back(png_bytes(draw_emblem(s)));
    std::string ico;
    // Icon header: reserved zero, type 1 for icon, then the image count.
    put16(ico, 0);
    put16(ico, 1);
    put16(ico, static_cast<unsigned>(images.size()));
    // Image data starts after the 6-byte header and one 16-byte entry per image: 6 + 16 * 6 = 102.
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        // Width and height have one byte each, and the format reads 0 as 256.
        ico += static_cast<char>(sizes[i] >= 256 ? 0 : sizes[i]);
        ico += static_cast<char>(sizes[i] >= 256 ? 0 : sizes[i]);
        ico += '\0';  // no palette
        ico += '\0';
        put16(ico, 1);   // planes
        put16(ico, 32);  // bits per pixel
        put32(ico, static_cast<std::uint32_t>(images[i].size()));
        put32(ico, offset);
        offset += static_cast<std::uint32_t>(images[i].size());
    }
    // Must follow the order of the entries, because their offsets were summed that way.
    for (const auto& img : images) ico += img;
    if (!write(dir + "/icon.ico", ico)) return 1;
    std::printf("icon.ico: %zu bytes\n", ico.size());

    // Logo shown in the About window.
    if (!write(dir + "/logo.png", png_bytes(draw_emblem(190)))) return 1;

    // Warranty badge: a gold shield with the emblem's bolt.
    Canvas badge(720, 561);
    const unsigned char gold[4] = {214, 170, 40, 255};
    const unsigned char deep[4] = {120, 84, 0, 255};
    const unsigned char cream[4] = {255, 244, 204, 255};
    const std::vector<Pt> shield = {{0.30, 0.06}, {0.70, 0.06}, {0.74, 0.12}, {0.74, 0.50},
                                    {0.50, 0.95}, {0.26, 0.50}, {0.26, 0.12}};
    const std::vector<Pt> inner = {{0.33, 0.11}, {0.67, 0.11}, {0.70, 0.15}, {0.70, 0.49},
                                   {0.50, 0.87}, {0.30, 0.49}, {0.30, 0.15}};
    // The larger dark shield goes first, leaving a rim around the gold one.
    fill(badge, deep, [&](double u, double v) { return inside(shield, u, v); });
    fill(badge, gold, [&](double u, double v) { return inside(inner, u, v); });
    fill(badge, cream, [](double u, double v) {
        // The bolt, scaled into the shield.
        return inside(BOLT, (u - 0.30) / 0.40, (v - 0.14) / 0.66);
    });
    if (!write(dir + "/warranty_badge.png", png_bytes(badge))) return 1;
    return 0;
}
