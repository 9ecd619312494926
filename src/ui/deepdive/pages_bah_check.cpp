// Bahamas deep-dive page: the CEC adopted by reference, CEC Rule 8-102 judged
// on each limb, and the one printed earth figure of the Port Area.
#include <string>
#include <vector>

#include "core/app.hpp"
#include "deepdive/bahamas.hpp"
#include "ui/deepdive/deepdive_widgets.hpp"
#include "ui/shell/page_functions.hpp"

namespace kova {

void page_bah_check(App& app, Ui& ui) {
    page_header(bah::TITLE, bah_subtitle(), app.theme);
    draw_cable_card(bah_governs_card(), app.theme);
    vertical_space(14.0f);
    draw_cable_card(bah_supply_card(), app.theme);
    vertical_space(14.0f);

    BahInputs in;
    const std::vector<std::string> services = option_labels(BAH_SUPPLY_OPTIONS);
    in.service = memory_choice_row(ui, "bah_supply_i", bah::SERVICE_LABEL, services, 0);
    in.current = memory_number_field(ui, "Design load current", "bah_current_s", "A");
    in.feeder_m = memory_number_field(ui, "Feeder: one-way length", "bah_feeder_m_s", "m");
    in.branch_m = memory_number_field(ui, "Branch circuit: one-way length", "bah_branch_m_s", "m");
    in.ohm_per_km = memory_number_field(ui, "Conductor resistance", "bah_r_s", "ohm/km");
    small_weak_label(bah::DROP_HINT);
    vertical_space(10.0f);
    draw_cable_card(bah_drop_card(in), app.theme);
    vertical_space(14.0f);

    in.earth_ohm = memory_number_field(ui, "Measured earth resistance", "bah_earth_s", "ohm");
    in.port_area = memory_flag_box(ui, "bah_port_area", bah::PORT_AREA_BOX);
    small_weak_label(bah::EARTH_HINT);
    vertical_space(10.0f);
    draw_cable_card(bah_earth_card(in), app.theme);
    vertical_space(14.0f);

    draw_cable_card(bah_personnel_card(), app.theme);
    vertical_space(14.0f);
    draw_cable_card(bah_gaps_card(), app.theme);
}

}  // namespace kova
