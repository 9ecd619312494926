// The national calculators the lightning page draws for the AS/NZS, Russian
// and French profiles; each draws to the end of the page.
#pragma once

#include "core/app.hpp"
#include "ui/shell/ui.hpp"

namespace kova {

void as1768_calculator(App& app, Ui& ui);
void so153_calculator(App& app, Ui& ui);
void nfc17102_calculator(App& app, Ui& ui);

}  // namespace kova
