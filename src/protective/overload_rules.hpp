// Overload protection by the rule of the document that governs a Standard:
// the regimes, the check with its caution band, the NFPA 70 240.4(D) caps of
// the small AWG conductors, and each regime's fixed texts.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/standards.hpp"

namespace kova {

enum class OverloadRegime : std::uint8_t { Iec = 0, Bs7671 = 1, Vde = 2, Nec = 3, Csa = 4, AsNzs = 5, Nfc = 6, NotHeld = 7 };

extern const std::array<OverloadRegime, STANDARD_COUNT> OVERLOAD_REGIME_BY_STANDARD;
inline OverloadRegime overload_regime_for(Standard s) { return OVERLOAD_REGIME_BY_STANDARD[index_of(s)]; }

enum class OverloadStatus : std::uint8_t { Pass = 0, Caution = 1, Fail = 2, Advisory = 3 };

struct OverloadResult {
    std::optional<unsigned> cap_a;  // set only when a small-conductor cap failed the check
    double iz_a = 0;
    double margin_pct = 0;  // (Iz − In) / Iz × 100; 0 without an Iz
    unsigned in_a = 0;
    OverloadStatus status = OverloadStatus::Advisory;
    OverloadRegime regime = OverloadRegime::NotHeld;
};

struct SmallConductorCap {
    double csa_mm2;
    std::string_view conductor;
    unsigned cap_a;
    bool aluminium;  // aluminium or copper-clad aluminium
};
// NFPA 70 240.4(D): 14, 12 and 10 AWG copper and 12 and 10 AWG aluminium,
// matched on their exact metric areas.
extern const std::array<SmallConductorCap, 5> NEC_SMALL_CONDUCTOR_CAPS;

OverloadResult check_overload(OverloadRegime regime, double ib_a, unsigned in_a, double iz_a, double s_mm2,
                              bool aluminium = false);

std::string_view overload_regime_name(OverloadRegime r);
std::string_view overload_comparison_rule(OverloadRegime r);
std::string_view overload_rule_text(OverloadRegime r);
std::string_view overload_citation(OverloadRegime r);

inline constexpr std::array<OverloadRegime, 8> OVERLOAD_COMPARISON_ORDER = {
    OverloadRegime::Iec, OverloadRegime::Bs7671, OverloadRegime::Vde,   OverloadRegime::Nfc,
    OverloadRegime::Nec, OverloadRegime::Csa,    OverloadRegime::AsNzs, OverloadRegime::NotHeld};

}  // namespace kova
