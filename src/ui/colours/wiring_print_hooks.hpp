// The wiring-colour page's print action and the body of its preview section.
#pragma once

#include "core/app.hpp"
#include "core/themes.hpp"
#include "ui/shell/ui.hpp"

namespace kova {

// Builds the sheet of the ticked configurations, writes it into the folder
// "prints" of the settings folder, opens it, and stores the result line in
// `wc_print_status`. Runs inside the frame of the click.
void run_wiring_print(App& app);

// The print preview drawn under the print settings while any configuration is ticked.
void draw_wiring_preview(App& app, Ui& ui, Rgb accent);

}  // namespace kova
