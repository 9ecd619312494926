#include "containment/pulling_rules.hpp"

#include <array>

namespace kova {
namespace {

struct SetTexts {
    std::string_view wording, citation, applies_to, caveat;
    std::uint8_t family;
};

constexpr std::string_view DAMAGE = "Maximum allowable conductor tension \u2014 conductors must not be damaged by pulling";
constexpr std::string_view COPPER_ONLY =
    "Apply only to copper; for aluminum refer to the conductor manufacturer's instructions.";

constexpr std::array<SetTexts, 4> SETS = {{
    {DAMAGE, "NEC 300.14 + IEEE 1185 \u00a74 (T_max = 0.008 \u00d7 n \u00d7 CM)",
     "Copper conductors, single or multi-conductor cables", COPPER_ONLY, 0},
    {DAMAGE, "CE Code Rule 12-012 + IEEE 1185 \u00a74 (T_max = 0.008 \u00d7 n \u00d7 CM)",
     "Copper conductors, single or multi-conductor cables", COPPER_ONLY, 0},
    {DAMAGE, "BS 7671 Appendix C + IEEE 1185 \u00a74 (T_max = 0.008 \u00d7 n \u00d7 CM)",
     "Copper conductors; all installation methods permitted by BS 7671",
     "BS 7671 does not print a tension table of its own; IEEE 1185 / Southwire limits are applied.", 0},
    {"Pulling forces shall not damage the cable",
     "IEC 60364-5-52 \u00a7525.2 + IEEE 1185 \u00a74 (T_max = 0.008 \u00d7 n \u00d7 CM)",
     "All conductors installed per IEC 60364 (manufacturer's data prevails)",
     "IEC 60364 \u00a7525.2 sets no numeric tension limit; IEEE 1185 / Southwire limits are applied as practice.", 1},
}};

}  // namespace

PullingRules pulling_rules(Standard s) {
    const SetTexts& t = SETS[static_cast<std::size_t>(containment_rules(s).pulling)];
    return {7315.0,
            14600.0,
            standard_name(s),
            t.wording,
            t.citation,
            t.applies_to,
            "T_max = 0.008 \u00d7 n \u00d7 CM (lbf)",
            "SWP \u2264 500 lbf/ft (MC) / 1000 lbf/ft (general) per Southwire",
            t.caveat,
            0.35,
            t.family};
}

}  // namespace kova
