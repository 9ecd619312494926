// Simultaneity coefficients of the demand factor page: the basis a standard
// follows, the ks of each basis and mode, the by-use coefficients, the rating
// ladders, and the page's computation Pu = Σ(Pa × ku) × ks.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/cable_card.hpp"
#include "core/i18n.hpp"
#include "core/standards.hpp"

namespace kova {

enum class KsBasis : std::uint8_t { Fr, Nec, Asnz, Iec };
enum class KsMode : std::uint8_t { Basis, Board, Use };
enum class LoadUse : std::uint8_t { Lighting, Heating, Sockets, Lift };

KsBasis ks_basis_for_standard(Standard s);
double nfc14100_ks(std::uint64_t subscribers);
// NEC Table 220.84 as a factor (0.45 … 0.23); the page calls it from 3 units on.
double nec220_84_factor(std::uint64_t units);
double board_ks(std::uint64_t loads);
double use_coefficient(LoadUse use, std::uint64_t lift_rank);

// The ladders are the program's standard device ratings (RATING_LADDER_IEC,
// RATING_LADDER_NEC of the cable rules); the ladder follows its own list of
// standards, not the ks basis.
std::span<const double> rating_ladder_for_standard(Standard s);
std::optional<double> next_rating(std::span<const double> ladder, double ib);

// A count as the page reads it: an optional "+" and digits; anything else 0.
std::uint64_t read_count(std::string_view text);

struct DemandFactorRowInput {
    std::string pa_text;
    std::optional<double> ku;  // stored ku, else the mode's default
    std::optional<std::uint64_t> use;
};
struct DemandFactorInputs {
    KsMode mode = KsMode::Basis;
    bool three_phase = false;
    std::string subscribers_text;  // subscribers (Fr) or dwelling units (Nec)
    bool storage_heating = false;
    std::string user_ks_text;
    std::vector<DemandFactorRowInput> rows;
};
double default_ku(KsMode mode);
// A typed ku is kept only from 0 to 1 inclusive.
std::optional<double> accepted_ku(std::optional<double> typed);

CableCard demand_factor_card(Standard s, const DemandFactorInputs& in, const Translator& t);

}  // namespace kova
