#include "machines/motor_fla.hpp"

#include <cmath>

#include "cables/cable_rules.hpp"
#include "core/number_text.hpp"
#include "core/text.hpp"

namespace kova {
namespace {

// NFPA 70 (2023) Table 430.248, single-phase motors, 115 V column.
constexpr std::array<MotorFlcRow, 8> FLC_115 = {{
    {"1/6", 4.4, true}, {"1/4", 5.8, true}, {"1/3", 7.2, true}, {"1/2", 9.8, true},
    {"3/4", 13.8, true}, {"1", 16.0, true}, {"1.5", 20.0, true}, {"2", 24.0, true},
}};

// NFPA 70 (2023) Table 430.250, three-phase induction motors.
constexpr std::array<MotorFlcRow, 9> FLC_208 = {{
    {"1/2", 2.4, false}, {"3/4", 3.5, false}, {"1", 4.6, false}, {"1.5", 6.6, false}, {"2", 7.5, false},
    {"3", 10.6, false}, {"5", 16.7, false}, {"7.5", 24.2, false}, {"10", 30.8, false},
}};
constexpr std::array<MotorFlcRow, 9> FLC_200 = {{
    {"1/2", 2.5, false}, {"3/4", 3.7, false}, {"1", 4.8, false}, {"1.5", 6.9, false}, {"2", 7.8, false},
    {"3", 11.0, false}, {"5", 17.5, false}, {"7.5", 25.3, false}, {"10", 32.2, false},
}};
// The 1/4 and 1/3 hp rows at 230 V are single-phase motors (Table 430.248,
// 230 V column); Table 430.250 starts at 1/2 hp.
constexpr std::array<MotorFlcRow, 11> FLC_230 = {{
    {"1/4", 2.9, true},  {"1/3", 3.6, true},  {"1/2", 2.2, false}, {"3/4", 3.2, false},
    {"1", 4.2, false},   {"1.5", 6.0, false}, {"2", 6.8, false},   {"3", 9.6, false},
    {"5", 15.2, false},  {"7.5", 22.0, false}, {"10", 28.0, false},
}};
// Table 430.248 has no 460 or 575 V column, so below 1/2 hp there is no entry.
constexpr std::array<MotorFlcRow, 9> FLC_460 = {{
    {"1/2", 1.1, false}, {"3/4", 1.6, false}, {"1", 2.1, false}, {"1.5", 3.0, false}, {"2", 3.4, false},
    {"3", 4.8, false}, {"5", 7.6, false}, {"7.5", 11.0, false}, {"10", 14.0, false},
}};
constexpr std::array<MotorFlcRow, 9> FLC_575 = {{
    {"1/2", 0.9, false}, {"3/4", 1.3, false}, {"1", 1.7, false}, {"1.5", 2.4, false}, {"2", 2.7, false},
    {"3", 3.9, false}, {"5", 6.1, false}, {"7.5", 9.0, false}, {"10", 11.0, false},
}};

constexpr bool is_sans(Standard s) { return s == Standard::SANS10142; }

}  // namespace

const std::array<MotorFlcTable, 6> MOTOR_FLC_TABLES = {{
    {115.0, FLC_115},
    {208.0, FLC_208},
    {200.0, FLC_200},
    {230.0, FLC_230},
    {460.0, FLC_460},
    {575.0, FLC_575},
}};

std::optional<double> parse_hp(std::string_view text) {
    const std::string_view s = trim_unicode(text);
    if (const auto dash = s.find('-'); dash != std::string_view::npos) {
        const auto whole = parse_num(s.substr(0, dash));
        const auto rest = parse_hp(s.substr(dash + 1));
        if (!whole || !rest) return std::nullopt;
        return *whole + *rest;
    }
    if (const auto slash = s.find('/'); slash != std::string_view::npos) {
        const auto num = parse_num(s.substr(0, slash));
        const auto den = parse_num(s.substr(slash + 1));
        if (!num || !den || *den == 0.0) return std::nullopt;
        const double v = *num / *den;
        if (!std::isfinite(v)) return std::nullopt;
        return v;
    }
    return parse_num(s);
}

std::optional<FlaEntry> nec_fla_lookup(double volts, double hp) {
    for (const MotorFlcTable& table : MOTOR_FLC_TABLES) {
        if (!(std::fabs(table.volts - volts) < 1.0)) continue;
        for (const MotorFlcRow& row : table.rows) {
            const auto row_hp = parse_hp(row.hp);
            if (row_hp && std::fabs(*row_hp - hp) < 0.01) return FlaEntry{row.amps, table.volts, row.single_phase};
        }
        return std::nullopt;
    }
    return std::nullopt;
}

std::string motor_fla_subtitle(Standard s) {
    if (is_sans(s)) {
        return "NEC 430.250 full-load current (for SANS 10142, use the motor nameplate FLA; feeder conductor "
               "ampacity must be at least the FLA, 6.2.2.1.1).";
    }
    return "NEC 430.250 full-load current, then 125% overload and 250% short-circuit protection.";
}

std::optional<CableCard> motor_fla_card(Standard s, std::string_view hp_text, double volts) {
    const double hp = parse_hp(hp_text).value_or(0.0);
    const auto entry = nec_fla_lookup(volts, hp);
    if (!entry) return std::nullopt;
    const double i = entry->amps;
    const double limit = i * 2.5;
    const auto breaker = first_rating_in_range(limit, 1200.0, s);

    CableCard card;
    card.title = "Result";
    card.headline = fmt_num(i, 1) + " A  full-load";
    card.lines = {
        {"Full-load current: " + fmt_num(i, 1) + " A", true},
        {"Overload setting (125% FLA): " + fmt_num(i * 1.25, 1) + " A", true},
        {"SCP / ground-fault (250% FLA): " + fmt_num(limit, 1) + " A", true},
        {"Suggested breaker: " + (breaker ? fmt_num(*breaker, 0) : std::string("-")) + " A", breaker.has_value()},
    };
    const std::string table = entry->single_phase ? "NEC 430.248" : "NEC 430.250";
    if (is_sans(s)) {
        card.note = table + " (nameplate for SANS)";
    } else if (entry->single_phase) {
        card.note = table + " (" + fmt_num(entry->table_volts, 0) + " V, single-phase)";
    } else {
        card.note = table;
    }
    return card;
}

}  // namespace kova
