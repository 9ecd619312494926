#include <cstdio>

#include <imgui.h>

#include "countries.hpp"
#include "platform/platform.hpp"
#include "ui/shell.hpp"
#include "ui/widgets.hpp"

namespace kova {

void draw_footer(App& app, Ui& ui) {
    (void)ui;
    const auto now = platform::local_now();
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d  %02d:%02d", now.year, now.month, now.day, now.hour, now.minute);
    weak_label(std::string(buf) + "   " + std::string(country_at(app.country)));
}

}  // namespace kova
