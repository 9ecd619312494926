// Motor Full-Load Current: NEC motor tables, overload and short-circuit
// settings and a suggested breaker from the standard's rating ladder.
#include <array>
#include <cmath>
#include <string>

#include <imgui.h>

#include "core/app.hpp"
#include "core/i18n.hpp"
#include "core/number_text.hpp"
#include "core/themes.hpp"
#include "machines/motor_fla.hpp"
#include "ui/shell/page_functions.hpp"
#include "ui/shell/page_widgets.hpp"

namespace kova {
namespace {

constexpr std::array<double, 6> MOTOR_VOLTAGES = {115.0, 200.0, 208.0, 230.0, 460.0, 575.0};

}  // namespace

void page_motor(App& app, Ui&) {
    page_header(t(app, "page.motor", "Motor Full-Load Current"), motor_fla_subtitle(app.standard), app.theme);
    number_field("Horsepower", app.motor_hp_text, "hp");
    weak_label("Fractions OK: 1/2, 3/4, 1-1/2. 1/4 & 1/3 hp rows exist only at 230 V (NEC 430.248).");

    strong_label("Voltage:");
    ImGui::SameLine();
    std::array<std::string, MOTOR_VOLTAGES.size()> labels;
    std::size_t selected = labels.size();
    for (std::size_t i = 0; i < MOTOR_VOLTAGES.size(); ++i) {
        labels[i] = fmt_num(MOTOR_VOLTAGES[i], 0) + " V";
        if (MOTOR_VOLTAGES[i] == app.motor_voltage) selected = i;
    }
    if (auto c = radio_row(labels, selected, "motor_voltage")) app.motor_voltage = MOTOR_VOLTAGES[*c];

    vertical_space(8.0f);
    if (const auto card = motor_fla_card(app.standard, app.motor_hp_text, app.motor_voltage)) {
        draw_cable_card(*card, app.theme);
    } else {
        colored_label("No FLA entry for this hp/voltage combination.", theme_palette(app.theme).fail);
    }
}

}  // namespace kova
