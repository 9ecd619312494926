// What every page function receives besides the App: the per-widget memory
// and the current theme id. Drawing itself goes through Dear ImGui's current
// context.
#pragma once

#include <string_view>

#include "core/widget_store.hpp"

namespace kova {

struct App;

struct Ui {
    WidgetStore& memory;
    std::string_view theme;
};

}  // namespace kova
