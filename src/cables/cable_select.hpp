// Cable selection: the smallest conductor of the Standard's wire table whose
// derated ampacity covers the design current and whose voltage drop stays
// within the Standard's limit, both at once.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/cable_card.hpp"
#include "core/standards.hpp"

namespace kova {

struct CableChoice {
    double csa_mm2 = 0.0;
    std::int64_t row_index = -1;
    double drop_pct;
    double drop_volts;
    double iz = 0.0;
    bool found = false;
    bool ampacity_governs = false;  // false: the voltage drop decided the size
};

CableChoice select_cable(Standard s, double ib, double v, double len, double pf, bool three_phase, double ca,
                         double cg);

struct CableSelectInputs {
    double ib = 20, v = 230, len = 30, pf = 1.0, ca = 1.0, cg = 1.0;
    bool three_phase = false;
};

// The page's result card; texts in the language of the given country and language indices.
CableCard cable_select_card(Standard s, std::size_t country_idx, std::size_t language_idx,
                            const CableSelectInputs& in);

}  // namespace kova
