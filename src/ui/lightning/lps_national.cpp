// The national lightning calculators (AS/NZS 1768, СО 153, NF C 17-102).
#include "core/i18n.hpp"
#include "lightning/lps_page.hpp"
#include "ui/lightning/lps_bodies.hpp"
#include "ui/lightning/lps_widgets.hpp"
#include "ui/shell/widgets.hpp"

namespace kova {
namespace {

void not_yet_calculated(App& app) {
    lps_notice_box(own_method_notice(lightning_profile(app.standard), app_ui_language(app)));
    vertical_space(6.0f);
    related_page_links(app);
}

}  // namespace

void as1768_calculator(App& app, Ui&) { not_yet_calculated(app); }
void so153_calculator(App& app, Ui&) { not_yet_calculated(app); }
void nfc17102_calculator(App&, Ui&) {}

}  // namespace kova
