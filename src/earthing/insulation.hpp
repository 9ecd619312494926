// Insulation resistance acceptance: the IEC 60364-6 Table 6.1 test voltage
// and minimum for a circuit's rated voltage, and the judgement of a reading.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/cable_card.hpp"

namespace kova {

// Test voltages offered, V DC.
extern const std::array<double, 4> IR_TEST_VOLTAGES;

struct IrInputs {
    std::size_t test_idx = 0;
    std::string rated_text;       // V
    std::string measured_text;    // MΩ
    std::string rated_last_text;  // the rated text a test voltage was last suggested for
};

struct IrView {
    CableCard card;
    bool rated_invalid = false;     // typed, not blank, and not a number
    bool measured_invalid = false;
    std::optional<std::size_t> store_test_idx;  // the suggested option, to show from the next frame
    std::string rated_last_text;                // what to keep as the last suggested-for text
};

// Table 6.1: the suggested test voltage for a rated voltage (V DC).
double suggested_test_voltage(double rated_v);
IrView insulation_view(const IrInputs& in, std::string_view language);

}  // namespace kova
