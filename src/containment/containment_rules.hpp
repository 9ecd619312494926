// Which containment and installation rule each Standard follows, page by page.
//
// Every per-standard choice of the containment pages lives in one table
// (STANDARD_CONTAINMENT_RULES, one row per Standard in value order), so a
// Standard cannot fall into two groups of one rule or into none. The groups
// differ from column to column on purpose (Jamaica follows the NEC for conduit
// fill, trays and pulling but BS 7671 for burial): read a column, never infer
// one column from another.
#pragma once

#include <array>
#include <cstdint>

#include "core/standards.hpp"

namespace kova {

// The containment-fill rule record of the tray and trunking fill page.
enum class ContainmentRuleId : std::uint8_t { Nec, CeCode, AsNzs, Sans, Bs7671, NfC, IecDefault };
// The conduit space-factor tiers: 53/31/40 %, 50/33/40 % or a flat 40 %.
enum class ConduitFillGroup : std::uint8_t { Nec, AsNzs, Flat };
// The grouping-factor source of the tray spacing page.
enum class TrayRegime : std::uint8_t { Iec = 0, Bs7671 = 1, AsNzs = 2, Nec = 3 };
// The rule set the bending radius page quotes and takes its practice label from.
enum class BendRuleSet : std::uint8_t { Nec, CeCode, Bs7671, Iec };
// The country table of bend limits on the bending radius page.
enum class BendLimitTable : std::uint8_t { Iec, Bs7671, Nfpa70, CeCode, AsNzs3000, DinVde0298, Sans10142 };
// The governing document of the burial depth page, by index into BURIAL_FAMILIES.
enum class BurialFamily : std::uint8_t {
    Nec = 0,
    CeCode = 1,
    NfC = 2,
    AsNzs = 3,
    Sans = 4,
    Nbr = 5,
    Bs7671 = 6,
    HongKong = 7,
    Qatar = 8,
    Dewa = 9,
    NotHeld = 10,
};
// The pulling rule set of the cable pulling page's first card.
enum class PullingSet : std::uint8_t { Nec, CeCode, Bs7671, Iec };
// The conduit fill page's size series, fill rule and cable-diameter basis.
enum class ConduitPageRow : std::uint8_t { Nec, Cec, AsNzs, Pacific, NecMetric, Bs, Iec };
// The country pull limits of the cable pulling page's second card.
enum class PullFamily : std::uint8_t { Iec, Bs7671, Nec, AsNzs, Vde, Sans };

struct StandardContainmentRules {
    Standard standard;
    ContainmentRuleId fill_rule;
    ConduitFillGroup conduit_limit;
    TrayRegime tray;
    BendRuleSet bend_rules;
    BendLimitTable bend_table;
    BurialFamily burial;
    PullingSet pulling;
    ConduitPageRow conduit_page;
    PullFamily pull_family;
};

extern const std::array<StandardContainmentRules, STANDARD_COUNT> STANDARD_CONTAINMENT_RULES;

inline const StandardContainmentRules& containment_rules(Standard s) {
    return STANDARD_CONTAINMENT_RULES[index_of(s)];
}

}  // namespace kova
