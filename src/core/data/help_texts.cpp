// The Help page's English texts and its two tables.
#include "core/help_texts.hpp"

namespace kova {

const std::array<HelpText, 29> HELP_DEFAULTS{{
    {"help.subtitle", "What each tool does, what the trade terms mean, and how to reach us."},
    {"help.intro", "Korvane® Assistant is a field toolbox. Enter the figures for the item you are sizing or checking. The tool applies the formula and the code rule, then shows pass or fail."},
    {"help.col_tool", "Tool"},
    {"help.col_what", "What this tool does"},
    {"help.col_term", "Term"},
    {"help.col_meaning", "Meaning"},
    {"help.tool.wire_sizing", "Pick the smallest conductor that carries the load current after correction."},
    {"help.tool.breaker_sizing", "Continuous loads take the 125 % rule. The tool returns the next standard breaker and the wire that matches it."},
    {"help.tool.voltage_drop", "Keep the branch drop under 3 % (NEC 210.19(A)). Enter source voltage, current, length, wire and phase."},
    {"help.tool.power_current", "Solve current from power, or power from current, single-phase or three-phase."},
    {"help.tool.transformer", "kVA = kW / pf. The tool shows the next standard rating and the secondary current."},
    {"help.tool.motor_fla", "Take the full-load current from NEC 430.250. The tool then sets the 125 % overload and the 250 % short-circuit settings."},
    {"help.tool.lighting", "Total lumens = lux x area. Fixtures = total lumens / lumens per fixture, rounded up."},
    {"help.tool.energy_cost", "Daily and monthly kWh and cost, from power, hours and rate."},
    {"help.tool.ampacity_table", "Copper ampacity by size, corrected for ambient temperature."},
    {"help.tool.reference", "The formulas and the NEC sections this app uses."},
    {"help.gloss.ampacity", "The current a conductor carries continuously under the stated conditions (NEC 310 / IEC 60364-5-52)."},
    {"help.gloss.awg", "American Wire Gauge, the US conductor sizing system."},
    {"help.gloss.kcmil", "A thousand circular mils, the US area unit for large cables."},
    {"help.gloss.mm2", "Square millimetres, the metric conductor cross-section unit."},
    {"help.gloss.fla", "Full-load amperes, the current a motor draws at rated load."},
    {"help.gloss.ol", "Overload protection, set near 125 % of the FLA. It guards the motor against sustained over-current."},
    {"help.gloss.scp", "Short-circuit and ground-fault protection, sized from the motor FLA."},
    {"help.gloss.kva", "Kilovolt-amperes, the apparent power (P / power factor)."},
    {"help.gloss.pf", "Power factor, the ratio of real power to apparent power."},
    {"help.gloss.ocpd", "Overcurrent protection device: a fuse or a circuit breaker."},
    {"help.gloss.vd", "The voltage lost along a conductor run. Keep a branch circuit under about 3 %."},
    {"help.gloss.rcd", "Residual current device or ground-fault circuit interrupter. It detects leakage current."},
    {"help.reference", "Reference values follow NEC 310.16, IEC 60364-5-52 and NEC 430.250. Confirm them against the code edition in force for your job."},
}};

const std::array<HelpRow, 10> HELP_TOOLS{{
    {"Wire Sizing", "help.tool.wire_sizing"},
    {"Breaker Sizing", "help.tool.breaker_sizing"},
    {"Voltage Drop", "help.tool.voltage_drop"},
    {"Power & Current", "help.tool.power_current"},
    {"Transformer", "help.tool.transformer"},
    {"Motor FLA", "help.tool.motor_fla"},
    {"Lighting", "help.tool.lighting"},
    {"Energy & Cost", "help.tool.energy_cost"},
    {"Ampacity Table", "help.tool.ampacity_table"},
    {"Reference", "help.tool.reference"},
}};

const std::array<HelpRow, 12> HELP_GLOSSARY{{
    {"Ampacity", "help.gloss.ampacity"},
    {"AWG", "help.gloss.awg"},
    {"kcmil", "help.gloss.kcmil"},
    {"mm²", "help.gloss.mm2"},
    {"FLA", "help.gloss.fla"},
    {"OL / Overload", "help.gloss.ol"},
    {"SCP / GF", "help.gloss.scp"},
    {"kVA", "help.gloss.kva"},
    {"pf", "help.gloss.pf"},
    {"OCPD", "help.gloss.ocpd"},
    {"Vd / Voltage drop", "help.gloss.vd"},
    {"RCD / GFCI", "help.gloss.rcd"},
}};

std::string_view help_default(std::string_view key) {
    for (const auto& row : HELP_DEFAULTS) {
        if (row.key == key) return row.english;
    }
    return {};
}

}  // namespace kova
