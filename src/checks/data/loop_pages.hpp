// The loop-impedance pages as data for the loop-check engine.
#pragma once

#include <span>

#include "checks/loop_check.hpp"

namespace kova {

// Pacific countries that wire to AS/NZS 3000 and publish no Zs table: the
// maximum is derived as 0.8 × U0 / Ia.
extern const LoopPageData SB_CHECK_PAGE;   // Solomon Islands, derived at 230 V
extern const LoopPageData VU_CHECK_PAGE;   // Vanuatu, 230 V
extern const LoopPageData WS_CHECK_PAGE;   // Samoa, 230 V
extern const LoopPageData TO_CHECK_PAGE;   // Tonga, 230 V, duty box and reference grid
extern const LoopPageData PNG_CHECK_PAGE;  // Papua New Guinea, 240 V

std::span<const LoopPageData* const> pacific_loop_pages();

}  // namespace kova
