// IEC conductor sizing: Ib -> In -> Iz >= In/(Ca·Cg) -> the smallest copper/PVC
// section whose tabulated ampacity for the installation method reaches Iz.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/cable_card.hpp"

namespace kova {

enum class InstallationMethod : std::uint8_t { A1 = 0, A2, B1, B2, C, D1, D2 };
inline constexpr std::array<std::string_view, 7> INSTALLATION_METHOD_LABELS = {"A1", "A2", "B1", "B2", "C", "D1", "D2"};

extern const std::array<double, 16> IEC_CSA_SERIES;
// [three loaded conductors][section][method]: Tables B.52.2 (two) and B.52.4 (three).
extern const std::array<std::array<std::array<double, 7>, 16>, 2> IEC_AMPACITY_PVC_CU;
extern const std::array<double, 20> IEC_DEVICE_LADDER;

struct TabulatedAmpacity {
    std::optional<double> amps;
    std::string_view error;  // set when amps is none
};
TabulatedAmpacity tabulated_ampacity(double csa_mm2, InstallationMethod method, bool three_loaded);

struct ConductorSizing {
    double ib;
    double in_rating;    // +∞ above 500 A or for a current that is not a number
    double iz_required;  // In / (Ca·Cg)
    double csa;          // not a number when none
    double iz_tab;       // not a number when none
    std::int64_t index;  // -1 when none
    bool found;
};

ConductorSizing size_conductor(double ib, InstallationMethod method, bool three_loaded, double ca, double cg);

CableCard conductor_sizing_card(const ConductorSizing& sizing, std::size_t country_idx, std::size_t language_idx);

// The page's three fields as typed (empty: 16 A, 1.0, 1.0; a decimal comma
// reads as a point). A field that cannot be used sets `problem`.
struct ConductorInputs {
    double ib = 16, ca = 1, cg = 1;
    std::optional<std::string> problem;
};
ConductorInputs read_conductor_inputs(std::string_view ib, std::string_view ca, std::string_view cg,
                                      std::size_t country_idx, std::size_t language_idx);
// The card while a field cannot be used: its message, no section.
CableCard conductor_sizing_waiting_card(const std::string& problem, std::size_t country_idx, std::size_t language_idx);

}  // namespace kova
