#include "ui/shell/footer.hpp"

#include <cstdio>

#include <imgui.h>

#include "core/country_profiles.hpp"
#include "core/countries.hpp"
#include "core/date_text.hpp"
#include "core/flags.hpp"
#include "core/i18n.hpp"
#include "ui/shell/appearance.hpp"
#include "ui/shell/shell.hpp"
#include "ui/shell/textures.hpp"

namespace kova {
namespace {

constexpr float FLAG_W = 20.0f;
constexpr float FLAG_H = 15.0f;
constexpr float SPACING = 10.0f;

}  // namespace

std::string footer_country(Page page, Standard standard, std::size_t country_idx) {
    if (auto c = page_country(page)) return std::string(*c);
    const std::string_view home = standard_country(standard);
    if (!home.empty()) return std::string(home);
    return std::string(country_at(country_idx));
}

std::vector<FooterItem> footer_items(std::string_view time_label, std::string_view date_label,
                                     std::string_view country_label, std::string_view language, Page page,
                                     Standard standard, std::size_t country_idx, const platform::DateTime& now,
                                     const std::optional<IpCountry>& ip) {
    const std::string country = footer_country(page, standard, country_idx);
    std::vector<FooterItem> items;
    if (ip) {
        items.push_back({"IP: " + ip->ip, {}});
        items.push_back({"|", {}});
    }
    if (flag_png(country)) items.push_back({"", country});
    items.push_back({std::string(country_label) + ": " + localized_country_name(country, language), {}});
    items.push_back({"|", {}});
    items.push_back({std::string(date_label) + ": " +
                         format_date(now.year, static_cast<std::uint32_t>(now.month),
                                     static_cast<std::uint32_t>(now.day), language),
                     {}});
    items.push_back({"|", {}});
    char clock[16];
    std::snprintf(clock, sizeof clock, "%02d:%02d", now.hour, now.minute);
    items.push_back({std::string(time_label) + ": " + clock, {}});
    return items;
}

void draw_footer(App& app, Ui& ui) {
    (void)ui;
    const std::string_view language = app_ui_language(app);
    const auto items = footer_items(tr("label.time", language), tr("label.date", language),
                                    tr("label.country", language), language, app.page, app.standard, app.country,
                                    platform::local_now(), read_net_lookup(app.net_lookup));

    // Pressed against the right edge, vertically centred in the strip.
    std::vector<std::string_view> shown;
    float total = 0.0f;
    for (const auto& item : items) {
        shown.push_back(display_text(item.text));
        total += item.flag_country ? FLAG_W : ImGui::CalcTextSize(shown.back().data(), shown.back().data() + shown.back().size()).x;
    }
    total += SPACING * static_cast<float>(items.empty() ? 0 : items.size() - 1);
    const float right = ImGui::GetWindowContentRegionMax().x;
    const float line_h = ImGui::GetTextLineHeight();
    const float top = (ImGui::GetWindowHeight() - line_h) * 0.5f;
    ImGui::SetCursorPos(ImVec2(std::max(ImGui::GetCursorPosX(), right - total), top));
    ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) ImGui::SameLine(0.0f, SPACING);
        if (items[i].flag_country) {
            if (auto flag = country_flag_texture(*items[i].flag_country)) {
                ImGui::SetCursorPosY(top + (line_h - FLAG_H) * 0.5f);
                ImGui::Image(reinterpret_cast<ImTextureID>(flag->id), ImVec2(FLAG_W, FLAG_H));
                continue;
            }
            ImGui::Dummy(ImVec2(FLAG_W, FLAG_H));
            continue;
        }
        ImGui::SetCursorPosY(top);
        ImGui::TextUnformatted(shown[i].data(), shown[i].data() + shown[i].size());
    }
    ImGui::PopStyleColor();
}

}  // namespace kova
