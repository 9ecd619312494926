// The wiring-colour page's print preview: the sheet that Print… writes,
// painted as pages of the chosen paper.
//
// For the wiring-colour page: inside its open preview section, call
// `draw_wiring_print_preview(app, accent, ui)` with the theme's accent; it
// draws nothing when no configuration is ticked. The Print… button's action
// is `print_wiring_sheet(app)` (colours/print_sheet.hpp).
#pragma once

#include "colours/print_sheet.hpp"
#include "core/app.hpp"
#include "core/themes.hpp"
#include "ui/shell/ui.hpp"

namespace kova {

// The caption ("A4 · Landscape · 1 ×") and the pages in a scroll area at
// most 560 points high, rebuilt from the page's settings every frame.
void draw_wiring_print_preview(App& app, Rgb accent, Ui& ui);

// Paints the pages into the current window, scaled to its available width.
void paint_wiring_preview(PaperMm paper, const PreviewPages& pages, const WiringSheet& sheet, Rgb accent);

}  // namespace kova
