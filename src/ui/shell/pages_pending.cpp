// Pages whose calculators are not built yet: each draws its header only and
// records nothing. A page leaves this list when its own file defines it.
#include "ui/shell/page_functions.hpp"

#include "core/i18n.hpp"
#include "ui/shell/widgets.hpp"

namespace kova {

void draw_pending_page(std::string_view theme, Page page) {
    page_header(page_title_en(page), "", theme);
}

#define KV_PENDING_WithApp(name) \
    void page_##name(App& app, Ui&) { draw_pending_page(app.theme, Page::name); }
#define KV_PENDING_ThemeOnly(name) \
    void page_##name(std::string_view theme, Ui&) { draw_pending_page(theme, Page::name); }

KV_PENDING_WithApp(bathroom_zones)
KV_PENDING_WithApp(conduit_fill)
KV_PENDING_WithApp(wiring_colour)
KV_PENDING_WithApp(batt_check)
KV_PENDING_WithApp(tn_check)
KV_PENDING_ThemeOnly(bah_check)
KV_PENDING_WithApp(tc_check)
KV_PENDING_ThemeOnly(bo_check)
KV_PENDING_WithApp(country_profile)
KV_PENDING_WithApp(country_compare)
KV_PENDING_WithApp(et_check)
KV_PENDING_WithApp(bd_check)
KV_PENDING_WithApp(np_check)
KV_PENDING_WithApp(inspection_schedule)
KV_PENDING_WithApp(verification_sequence)
KV_PENDING_WithApp(burial_depth)
KV_PENDING_WithApp(cable_pulling)
KV_PENDING_WithApp(spd_sizing)
KV_PENDING_WithApp(lps_risk)
KV_PENDING_WithApp(tray_spacing)
KV_PENDING_WithApp(al_check)
KV_PENDING_WithApp(ge_check)
KV_PENDING_WithApp(points_per_circuit)
KV_PENDING_WithApp(min_points)
KV_PENDING_WithApp(la_check)
KV_PENDING_WithApp(mn_check)
KV_PENDING_WithApp(lb_check)
KV_PENDING_WithApp(reference)

}  // namespace kova
