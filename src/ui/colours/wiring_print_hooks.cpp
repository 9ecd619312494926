#include "ui/colours/wiring_print_hooks.hpp"

namespace kova {

// PENDING JOIN: the sheet, its HTML, file name, writing and opening, and the
// preview come from the print-sheet module built alongside this page.
void run_wiring_print(App& app) { (void)app; }

void draw_wiring_preview(App& app, Ui& ui, Rgb accent) {
    (void)app;
    (void)ui;
    (void)accent;
}

}  // namespace kova
