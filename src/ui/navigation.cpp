#include <imgui.h>

#include "i18n.hpp"
#include "ui/shell.hpp"
#include "ui/widgets.hpp"

namespace kova {

void draw_navigation(App& app, Ui& ui) {
    (void)ui;
    const std::string_view language = app_ui_language(app);
    for (const auto& group : NAV_GROUPS) {
        weak_label(tr_or(group.title_key, group.title_en, language));
        for (Page p : ALL_PAGES) {
            if (page_group(p) != group.group) continue;
            if (nav_item(app.page == p, page_country(p), page_icon(p), tr(page_key(p), language), std::nullopt)) {
                app.page = p;
            }
        }
    }
}

}  // namespace kova
