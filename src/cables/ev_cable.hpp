// EV supply cable: the smallest section of the page's own table that carries
// 1.25 × the EVSE rated current and keeps the drop at the full rated current
// within the limit, with the device and RCD suggestion.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/cable_card.hpp"

namespace kova {

extern const std::array<double, 6> EV_RATINGS;
extern const std::array<double, 11> EV_CSA_SERIES;

std::array<double, 11> ev_ampacity_column(std::string_view material, std::string_view insulation,
                                          std::string_view method);

struct EvCableSizing {
    double required_a;
    double csa;
    double drop_pct;
    bool found;
};

EvCableSizing size_ev_cable(double in_a, double length_m, std::string_view phase, std::string_view material,
                            std::string_view insulation, std::string_view method, double limit_pct);

std::string_view ev_protective_device(double in_a);

// The page's choices as stored indices (any non-zero index is the second
// option; the rating index is clamped to the last rating).
struct EvChoices {
    std::size_t sys = 0, rating = 0, ins = 0, meth = 0, mat = 0;
};
inline constexpr std::array<std::string_view, 2> EV_SYS_OPTIONS = {"1-ph 230 V", "3-ph 400 V"};
inline constexpr std::array<std::string_view, 2> EV_INS_OPTIONS = {"XLPE (90 \u00b0C)", "PVC (70 \u00b0C)"};
inline constexpr std::array<std::string_view, 2> EV_METH_OPTIONS = {"C \u2014 clipped direct", "B \u2014 conduit"};
inline constexpr std::array<std::string_view, 2> EV_MAT_OPTIONS = {"Copper", "Aluminium"};

// length_m: 0 when no length was given.
CableCard ev_cable_card(const EvChoices& choices, double length_m, double limit_pct, std::size_t country_idx,
                        std::size_t language_idx);

}  // namespace kova
