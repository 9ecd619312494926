#include <imgui.h>

#include "i18n.hpp"
#include "ui/shell.hpp"
#include "ui/widgets.hpp"

namespace kova {

void draw_about_window(App& app) {
    ImGui::SetNextWindowSize(ImVec2(420.0f, 260.0f), ImGuiCond_FirstUseEver);
    if (ImGui::Begin("About", &app.about_open, ImGuiWindowFlags_NoCollapse)) {
        label_text("Korvane\u00AE Assistant v0.1.209 (build 209)");
    }
    ImGui::End();
}

void draw_warranty_window(App& app) {
    ImGui::SetNextWindowSize(ImVec2(560.0f, 640.0f), ImGuiCond_FirstUseEver);
    const std::string title = t(app, "warranty.title", "Korvane\u00AE LIFETIME Warranty") + "###warranty";
    if (ImGui::Begin(title.c_str(), &app.warranty_open, ImGuiWindowFlags_NoCollapse)) {
        label_text(t(app, "warranty.title", "Korvane\u00AE LIFETIME Warranty"));
    }
    ImGui::End();
}

}  // namespace kova
