#include "ui/colours/wiring_print_hooks.hpp"

namespace kova {

// JOIN POINT: the print-sheet module (src/colours/print_sheet.*,
// src/ui/colours/print_preview.*) provides `print_wiring_sheet(App&)` and the
// preview body; until it lands here these draw and write nothing.
void run_wiring_print(App& app) { (void)app; }

void draw_wiring_preview(App& app, Ui& ui, Rgb accent) {
    (void)app;
    (void)ui;
    (void)accent;
}

}  // namespace kova
