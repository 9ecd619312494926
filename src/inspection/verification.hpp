// Initial verification: which method governs each Standard, whether the app
// holds its test sequence and insulation figures, the ten tests of that
// sequence, and the two worked checks (insulation resistance, TT earth).
// A method is either held, and then its sequence and minimums are those of
// IEC 60364-6, or it is named and explained only.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/standards.hpp"

namespace kova {

struct VerificationMethod {
    std::string_view title;
    std::string_view basis;
    std::string_view explanation;
    std::uint8_t method_id = 0;
    bool sequence_held = false;
};
inline constexpr std::size_t VERIFICATION_METHOD_COUNT = 18;

VerificationMethod verification_method(Standard s);
// "verif.fam." and the method's word.
std::string_view verification_method_key(std::uint8_t method_id);

struct VerificationStep {
    std::string_view letter;
    std::string_view name;
    std::string_view clause;
    std::string_view description;
    bool live = false;
};
extern const std::array<VerificationStep, 10> VERIFICATION_STEPS;

struct InsulationRequirement {
    unsigned test_v = 500;
    double min_mohm = 1.0;
};
// The SELV/PELV box wins when both are ticked.
InsulationRequirement required_insulation(bool selv_pelv, bool above_500v);
// "Required: ≥ 1.0 MΩ at 500 V d.c. (Table 6A)".
std::string required_insulation_text(const InsulationRequirement& req, std::string_view table);

struct VerificationInputs {
    double meas_mohm = 1.0;
    bool selv = false;
    bool hi = false;
    double ra_ohm = 200.0;
    double idn_ma = 30.0;
};

struct CheckLine {
    std::string text;
    bool passed = false;
};
// "PASS — …" or "FAIL — …" naming `table` (the table the section names).
CheckLine insulation_check_line(const VerificationInputs& in, std::string_view table);
CheckLine tt_check_line(const VerificationInputs& in);

// The table the insulation minimums are quoted from under a method.
std::string_view insulation_table_name(std::uint8_t method_id);

}  // namespace kova
