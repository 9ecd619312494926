#include "ui/appearance.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/fonts.hpp"

namespace kova {
namespace {

struct FontState {
    std::string family = "Segoe UI";
    TextSizes sizes{11.9f, 14.0f, 13.3f, 14.0f, 18.2f};
    bool dark = false;
    bool stale = true;
    // Loaded fonts by size, ascending.
    std::vector<std::pair<float, ImFont*>> loaded;
    ImFont* by_style[5] = {};
};

FontState& state() {
    static FontState s;
    return s;
}

// Sizes the shared widgets draw at regardless of the user's size.
constexpr float FIXED_SIZES[] = {11.5f, 14.0f, 15.0f, 17.0f, 26.0f};

const ImWchar* glyph_ranges() {
    static const ImWchar RANGES[] = {
        0x0020, 0x024F,  // Latin, Latin-1, Latin Extended A/B
        0x0370, 0x03FF,  // Greek
        0x0400, 0x052F,  // Cyrillic
        0x1E00, 0x1EFF,  // Latin Extended Additional (Vietnamese)
        0x2000, 0x206F,  // General punctuation (em dash, ellipsis)
        0x20A0, 0x20CF,  // Currency
        0x2100, 0x214F,  // Letterlike (Ω)
        0x2190, 0x23FF,  // Arrows, maths, technical
        0x2460, 0x27BF,  // Enclosed, box drawing, shapes, symbols, dingbats (✔ ✖ ○)
        0,
    };
    return RANGES;
}

}  // namespace

ImU32 to_u32(Rgb c, std::uint8_t alpha) { return IM_COL32(c.r, c.g, c.b, alpha); }
ImVec4 to_vec4(Rgb c, std::uint8_t alpha) {
    return ImVec4(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, alpha / 255.0f);
}

void apply_theme(std::string_view theme_id, float font_size) {
    FontState& st = state();
    const Palette& pal = theme_palette(theme_id);
    ImGuiStyle& style = ImGui::GetStyle();
    if (theme_id == "dark") {
        ImGui::StyleColorsDark(&style);
        st.dark = true;
    } else if (theme_id == "light" || theme_id == "system" || &pal == &THEMES[0]) {
        ImGui::StyleColorsLight(&style);
        st.dark = false;
    } else {
        if (pal.dark) {
            ImGui::StyleColorsDark(&style);
        } else {
            ImGui::StyleColorsLight(&style);
        }
        st.dark = pal.dark;
        ImVec4* c = style.Colors;
        c[ImGuiCol_Text] = to_vec4(pal.text_colour);
        c[ImGuiCol_WindowBg] = c[ImGuiCol_ChildBg] = to_vec4(pal.background);
        c[ImGuiCol_PopupBg] = to_vec4(pal.background);
        c[ImGuiCol_MenuBarBg] = to_vec4(pal.background);
        c[ImGuiCol_FrameBg] = to_vec4(pal.widget_fill_1);
        c[ImGuiCol_FrameBgHovered] = to_vec4(pal.widget_fill_2);
        c[ImGuiCol_FrameBgActive] = to_vec4(pal.widget_fill_3);
        c[ImGuiCol_Button] = to_vec4(pal.widget_fill_1);
        c[ImGuiCol_ButtonHovered] = to_vec4(pal.widget_fill_2);
        c[ImGuiCol_ButtonActive] = to_vec4(pal.widget_fill_3);
        c[ImGuiCol_Header] = to_vec4(pal.widget_fill_1);
        c[ImGuiCol_HeaderHovered] = to_vec4(pal.widget_fill_2);
        c[ImGuiCol_HeaderActive] = to_vec4(pal.widget_fill_3);
        c[ImGuiCol_Border] = to_vec4(pal.text_colour, 60);
        c[ImGuiCol_Separator] = to_vec4(pal.text_colour, 60);
        c[ImGuiCol_TextSelectedBg] = to_vec4(pal.accent, 120);
        c[ImGuiCol_CheckMark] = to_vec4(pal.text_colour);
        c[ImGuiCol_TitleBg] = to_vec4(pal.widget_fill_1);
        c[ImGuiCol_TitleBgActive] = to_vec4(pal.widget_fill_3);
        style.FrameRounding = style.GrabRounding = style.PopupRounding = 6.0f;
        style.FrameBorderSize = 1.0f;
    }
    style.ScrollbarSize = 10.0f;
    const TextSizes sizes = text_sizes(theme_id, font_size);
    const TextSizes& old = st.sizes;
    if (sizes.small != old.small || sizes.body != old.body || sizes.monospace != old.monospace ||
        sizes.heading != old.heading || st.loaded.empty()) {
        st.stale = true;
    }
    st.sizes = sizes;
}

void apply_font(std::string_view family) {
    FontState& st = state();
    if (st.family != family || st.loaded.empty()) st.stale = true;
    st.family = std::string(family);
}

bool font_atlas_stale() { return state().stale; }

void rebuild_font_atlas() {
    FontState& st = state();
    st.stale = false;
    ImFontAtlas* atlas = ImGui::GetIO().Fonts;
    atlas->Clear();
    st.loaded.clear();

    std::vector<float> sizes = {st.sizes.small, st.sizes.body, st.sizes.monospace, st.sizes.heading};
    sizes.insert(sizes.end(), std::begin(FIXED_SIZES), std::end(FIXED_SIZES));
    for (float& s : sizes) s = std::round(s * 2.0f) / 2.0f;
    std::sort(sizes.begin(), sizes.end());
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());

    const auto file = platform::find_font_file(st.family, true);
    for (float size : sizes) {
        ImFont* f = nullptr;
        if (file) {
            ImFontConfig cfg;
            cfg.FontNo = file->face_index;
            cfg.OversampleH = 2;
            f = atlas->AddFontFromFileTTF(file->path.string().c_str(), size, &cfg, glyph_ranges());
        }
        if (f == nullptr) {
            ImFontConfig cfg;
            cfg.SizePixels = size;
            f = atlas->AddFontDefault(&cfg);
        }
        st.loaded.emplace_back(size, f);
    }
    atlas->Build();
    const float wanted[5] = {st.sizes.small, st.sizes.body, st.sizes.monospace, st.sizes.button, st.sizes.heading};
    for (int i = 0; i < 5; ++i) st.by_style[i] = font_at(wanted[i]);
    ImGui::GetIO().FontDefault = st.by_style[static_cast<int>(TextStyle::Body)];
}

ImFont* font_at(float size_pt) {
    const FontState& st = state();
    ImFont* best = nullptr;
    float best_diff = 1e9f;
    for (const auto& [size, font] : st.loaded) {
        const float d = std::fabs(size - size_pt);
        if (d < best_diff) best_diff = d, best = font;
    }
    return best != nullptr ? best : ImGui::GetFont();
}

ImFont* font_for(TextStyle style) {
    ImFont* f = state().by_style[static_cast<int>(style)];
    return f != nullptr ? f : ImGui::GetFont();
}

float font_size_of(TextStyle style) {
    const TextSizes& s = state().sizes;
    switch (style) {
        case TextStyle::Small: return s.small;
        case TextStyle::Body: return s.body;
        case TextStyle::Monospace: return s.monospace;
        case TextStyle::Button: return s.button;
        case TextStyle::Heading: return s.heading;
    }
    return s.body;
}

bool visuals_dark() { return state().dark; }

}  // namespace kova
