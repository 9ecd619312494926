#include "ui/checks/flag_header.hpp"

#include <imgui.h>

#include "ui/shell/appearance.hpp"
#include "ui/shell/textures.hpp"
#include "ui/shell/widgets.hpp"

namespace kova {

void flag_header_row(std::string_view country, std::string_view heading, std::string_view subline,
                     bool subline_strong) {
    const std::optional<TextureHandle> flag = country_flag_texture(country);
    if (!flag) return;
    float h = font_size_of(TextStyle::Heading);
    if (!(h > 0.0f)) h = 20.0f;
    ImGui::Image(reinterpret_cast<ImTextureID>(flag->id), ImVec2(1.5f * h, h));
    ImGui::SameLine();
    ImGui::BeginGroup();
    ImGui::PushFont(font_for(TextStyle::Heading));
    strong_label(heading);
    ImGui::PopFont();
    if (!subline.empty()) {
        if (subline_strong) {
            strong_label(subline);
        } else {
            label_text(subline);
        }
    }
    ImGui::EndGroup();
    vertical_space(2.0f);
}

}  // namespace kova
