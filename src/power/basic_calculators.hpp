// The power, energy and lighting calculators' cards, computed without the GUI.
// A field that gives no number counts as 0 (or leaves the current undefined).
#pragma once

#include <optional>

#include "core/cable_card.hpp"

namespace kova {

struct PowerInputs {
    std::optional<double> v, pf, i, p_w;
    bool three_phase = false;
    bool solve_for_power = false;
};
CableCard power_card(const PowerInputs& in);
// The voltage field's label: in 3-phase the typed voltage is line-to-line.
const char* power_voltage_label(bool three_phase);

struct EnergyInputs {
    std::optional<double> p_w, hours, rate;
};
CableCard energy_card(const EnergyInputs& in);

struct LightingInputs {
    std::optional<double> lux, area_m2, lumens;
};
CableCard lighting_card(const LightingInputs& in);

}  // namespace kova
