#include <cmath>
#include <iostream>

#include "ui/shell/appearance.hpp"
#include "ui/shell/shell.hpp"

namespace kova {

void app_update(App& app) {
    draw_frame(app);

    // Page visits, counted only while recording was already on.
    if (app.page != app.last_counted_page) {
        if (app.telemetry.recording) {
            const std::string key = "page." + std::string(page_key(app.page));
            ++app.telemetry.counters[key];
        }
        app.last_counted_page = app.page;
        forget_texts_of_other_pages();
    }
    // Switching recording off writes the counts gathered so far; a failed
    // write is tried again at the next switch-off.
    if (app.telemetry_opt_in != app.telemetry.recording) {
        app.telemetry.recording = app.telemetry_opt_in;
        if (!app.telemetry_opt_in) (void)write_telemetry(app.telemetry);
    }

    // Theme (which carries the text sizes) before font, each only on a change.
    if (app.theme != app.applied_theme || !(app.font_size == app.applied_font_size)) {
        apply_theme(app.theme, app.font_size);
        app.applied_theme = app.theme;
        app.applied_font_size = app.font_size;
    }
    apply_language(app_ui_language(app));
    if (app.font != app.applied_font) {
        apply_font(app.font);
        app.applied_font = app.font;
    }

    // Settings are written when, and only when, something persisted changed.
    Preferences snapshot = settings_snapshot(app);
    if (!preferences_equal(app.last_written, snapshot)) {
        if (auto err = save_config(snapshot)) std::cerr << "failed to save preferences: " << *err << '\n';
        app.last_written = std::move(snapshot);
    }
}

}  // namespace kova
