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

KV_PENDING_WithApp(reference)

}  // namespace kova
