// One function per page, named page_ and the page's short name. Five static
// country pages take only the theme id; all others take the App.
#pragma once

#include <string_view>

#include "core/pages.hpp"
#include "ui/shell/ui.hpp"

namespace kova {

#define KV_DECLARE_WithApp(name) void page_##name(App& app, Ui& ui);
#define KV_DECLARE_ThemeOnly(name) void page_##name(std::string_view theme, Ui& ui);
#define KV_PAGE(value, name, title, icon, group, country, kind) KV_DECLARE_##kind(name)
#include "core/data/pages.def"
#undef KV_PAGE
#undef KV_DECLARE_WithApp
#undef KV_DECLARE_ThemeOnly

}  // namespace kova
