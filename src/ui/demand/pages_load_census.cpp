// Motor and load census: the load list with per-phase connected and demand
// VA and a phase-imbalance verdict.
#include <array>

#include <imgui.h>

#include "core/app.hpp"
#include "core/i18n.hpp"
#include "demand/load_views.hpp"
#include "ui/demand/load_row_editor.hpp"
#include "ui/shell/page_functions.hpp"
#include "ui/shell/page_widgets.hpp"

namespace kova {

void page_load_census(App& app, Ui& ui) {
    page_header(t(app, "page.load_census", "Motor & Load Census"),
                "Connected-load schedule: per-circuit entries (qty \u00d7 W) with diversity factors and phase "
                "assignment. Shows per-phase connected and demand VA, total connected vs demand load and a "
                "phase-imbalance verdict.",
                app.theme);
    vertical_space(6.0f);
    const std::size_t count = row_count(ui.memory, CENSUS_LIST);
    const std::vector<CensusRow> rows = census_rows(ui.memory);
    const std::array<LoadColumn, 7> columns = {{
        {LoadCell::Description, t(app, "lc.col_desc", "Circuit / load"), 160},
        {LoadCell::Qty, t(app, "lc.col_qty", "Qty"), 50},
        {LoadCell::WattsEach, t(app, "lc.col_w", "W each"), 70},
        {LoadCell::Diversity, t(app, "lc.col_div", "Diversity"), 50},
        {LoadCell::PowerFactor, t(app, "lc.col_pf", "pf"), 45},
        {LoadCell::Phase, t(app, "lc.col_phase", "Phase"), 0},
        {LoadCell::Remove, "", 0},
    }};
    load_rows_grid(ui, CENSUS_LIST, "##lc_grid", columns, count);
    load_row_buttons(app, ui, CENSUS_LIST, "lc.");
    vertical_space(8.0f);
    ImGui::Separator();
    CableCard card = census_card(rows, t_ref(app));
    // A quantity or wattage typed but not readable as a number leaves its row
    // out of the totals: no balance verdict may stand on that.
    for (std::size_t i = 0; i < count; ++i) {
        const bool bad_qty = memory_text_invalid(ui, row_id(CENSUS_LIST, "qty", i));
        if (bad_qty || memory_text_invalid(ui, row_id(CENSUS_LIST, "w", i))) {
            card.verdict = {CardOutcome::Info, "Row " + std::to_string(i + 1) + ": " +
                                                   (bad_qty ? "Qty" : "W each") + " is not a number."};
            break;
        }
    }
    draw_cable_card(card, app.theme);
    vertical_space(4.0f);
    small_weak_label(t(app, "lc.hint",
                       "Demand VA = qty \u00d7 W \u00d7 diversity \u00f7 pf; three-phase entries are spread evenly "
                       "across L1/L2/L3."));
}

}  // namespace kova
