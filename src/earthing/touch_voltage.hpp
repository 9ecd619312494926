// TN-system touch voltage quick check: touch voltage on the exposed part,
// fault current and the clearing time from the device's I²t.
#pragma once

#include <string>
#include <string_view>

#include "core/cable_card.hpp"

namespace kova {

struct TouchVoltageInputs {
    double uo = 230.0;      // V
    double z_line = 0.35;   // Ω
    double z_pe = 0.15;     // Ω
    double i2t = 30000.0;   // A²s
    bool final_circuit = false;
    bool special_location = false;
};

// "∞", whole milliseconds below 1 s, else seconds with two decimals.
std::string touch_time_text(double seconds);
// "∞", kA with two decimals from 1000 A, else A with one decimal.
std::string fault_current_text(double amps);

// The card; `title` is the page title in the UI language.
CableCard touch_voltage_card(const TouchVoltageInputs& in, std::string_view title, std::string_view language);

}  // namespace kova
