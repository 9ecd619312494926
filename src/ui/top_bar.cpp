#include <imgui.h>

#include "ui/shell.hpp"
#include "ui/widgets.hpp"

namespace kova {

void draw_top_bar(App& app, Ui& ui) {
    (void)ui;
    ImGui::TextUnformatted("Korvane\u00AE Assistant");
    ImGui::SameLine();
    weak_label(standard_name(app.standard));
}

}  // namespace kova
