// Adiabatic Check: the result card and the family's rule card; the shell
// turns both into the page's document.
#include "core/app.hpp"
#include "protective/page_views.hpp"
#include "ui/protective/protective_widgets.hpp"
#include "ui/shell/page_functions.hpp"

namespace kova {

void page_adiabatic(App& app, Ui& ui) {
    AdiabaticInputs in;
    in.xlpe = memory_flag(ui, "ad_xple");
    in.aluminium = memory_flag(ui, "ad_al");
    in.separate_or_bare = memory_flag(ui, "ad_bs_bare");
    in.kilo_amps = memory_flag(ui, "ad_ka");
    in.fault_current = memory_input(ui, "ad_i_s");
    in.time = memory_input(ui, "ad_t_s");
    in.installed = memory_input(ui, "ad_s_s");
    in.ocpd = memory_input(ui, "ad_ocpd_s");
    const AdiabaticView v = adiabatic_view(app.standard, app_ui_language(app), in);

    page_header(v.title, v.subtitle, app.theme);
    weak_label(v.basis_line);
    vertical_space(6.0f);
    if (v.nec_layout) {
        strong_label(v.nec_intro[0]);
        weak_label(v.nec_intro[1]);
        vertical_space(6.0f);
    }
    for (const auto& row : v.option_rows) draw_option_row(ui, row);
    draw_field_grid(ui, v.grid);
    vertical_space(10.0f);
    draw_cable_card(v.card, app.theme);
    draw_cable_card(v.rule_card, app.theme);
}

}  // namespace kova
