// Motor full-load current from the NEC motor tables (Table 430.250 for
// three-phase motors, Table 430.248 for single-phase), with the overload
// setting, the short-circuit limit and a suggested breaker.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/cable_card.hpp"
#include "core/standards.hpp"

namespace kova {

struct MotorFlcRow {
    std::string_view hp;  // "5", "1.5", "3/4"
    double amps;
    bool single_phase;  // taken from Table 430.248 rather than 430.250
};

struct MotorFlcTable {
    double volts;
    std::span<const MotorFlcRow> rows;
};

// Searched in this order: 115, 208, 200, 230, 460, 575 V.
extern const std::array<MotorFlcTable, 6> MOTOR_FLC_TABLES;

// A horsepower written as a whole number, a decimal, a fraction or a mixed
// number ("1-1/2", "2 - 1/4"); none for anything else, a negative value included.
std::optional<double> parse_hp(std::string_view text);

struct FlaEntry {
    double amps;
    double table_volts;
    bool single_phase;
};
// The table within 1 V of `volts`, then its row within 0.01 hp of `hp`.
std::optional<FlaEntry> nec_fla_lookup(double volts, double hp);

std::string motor_fla_subtitle(Standard s);
// The "Result" card, or none when the tables hold no entry for the input.
std::optional<CableCard> motor_fla_card(Standard s, std::string_view hp_text, double volts);

}  // namespace kova
