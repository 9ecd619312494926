#include <imgui.h>

#include "core/i18n.hpp"
#include "ui/shell/shell.hpp"
#include "ui/shell/widgets.hpp"

namespace kova {

void draw_feedback_window(App& app) {
    ImGui::SetNextWindowSize(ImVec2(560.0f, 620.0f), ImGuiCond_FirstUseEver);
    if (ImGui::Begin("Send Feedback", &app.feedback_open, ImGuiWindowFlags_NoCollapse)) {
        weak_label("Feedback");
    }
    ImGui::End();
}

}  // namespace kova
