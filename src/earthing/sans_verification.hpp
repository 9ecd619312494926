// SANS 10142-1 verification tests: the earth continuity conductor path
// against Table 8.1, bonding, insulation resistance, neutral-earth voltage,
// and the earth-leakage unit's trip current.
#pragma once

#include <array>
#include <optional>
#include <utility>

#include "core/cable_card.hpp"

namespace kova {

struct SansEccRow {
    double rating_a;
    double max_ohm;
};
// Maximum ECC path resistance by protective-device rating.
extern const std::array<SansEccRow, 10> SANS_TABLE_8_1;

// The Table 8.1 row for a rating (the smallest row not below it; 6 A and
// below the 6 A row); none above 63 A.
std::optional<SansEccRow> sans_ecc_row(double rating_a);

struct SansReadings {
    std::optional<double> rating;     // A
    std::optional<double> ecc;        // Ω
    std::optional<double> bonding;    // Ω
    std::optional<double> insulation; // MΩ
    std::optional<double> neutral_v;  // V
};

CableCard sans_verification_card(const SansReadings& r);
CableCard sans_trip_card(std::optional<double> idn_ma, std::optional<double> trip_ma);

}  // namespace kova
