// Transformer sizing: the apparent power a real-power load needs, the next
// rating of the standard ladder and the secondary current at both.
#pragma once

#include <array>
#include <optional>

#include "core/cable_card.hpp"

namespace kova {

extern const std::array<double, 20> TRANSFORMER_RATINGS_KVA;

// The first rating at or above `kva`; none above the ladder or for no number.
std::optional<double> transformer_rating_for(double kva);

struct TransformerInputs {
    std::optional<double> load_kw;
    std::optional<double> power_factor;
    std::optional<double> volts;  // line-to-line when three-phase
    bool three_phase = true;
};

// The page's one result card.
CableCard transformer_card(const TransformerInputs& in);

}  // namespace kova
