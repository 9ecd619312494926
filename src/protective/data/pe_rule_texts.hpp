// The fixed texts of the protective conductor rules: k sources, the table
// rules' names, clauses and notes, the per-standard notes and citations.
#pragma once

#include <span>
#include <string_view>

#include "protective/pe_rules.hpp"

namespace kova {

inline constexpr std::string_view PE_K_SOURCE_IEC =
    "BS 7671:2018 Tables 54.2-54.6 (printed p. 197) \u2014 the held national adoption; the IEC 60364-5-54 k table "
    "itself is NOT held in this install";
inline constexpr std::string_view PE_K_SOURCE_BS = "BS 7671:2018 Tables 54.2-54.6 (k values, printed p. 197)";
inline constexpr std::string_view PE_K_SOURCE_ASNZS_PVC =
    "AS/NZS 3000:2018 Cl. 5.3.3.1.3 note 1 (printed p. 278): K = 136 for copper conductors with PVC insulation, not "
    "laid up with other conductors";
inline constexpr std::string_view PE_K_SOURCE_ASNZS_BARE =
    "AS/NZS 3000:2018 Cl. 5.3.3.1.3 note 1 (printed p. 278): K = 170 for bare copper conductors";

struct PeTableTexts {
    std::string_view rule;
    std::string_view clause;
    std::string_view table_text;
    std::span<const std::string_view> notes;
};
// The line-conductor table rule's texts (IEC, BS 7671 or AS/NZS; never NEC).
const PeTableTexts& pe_table_texts(PeFamily f);

struct PeRuleTexts {
    std::span<const std::string_view> notes;
    std::string_view citation;
};
const PeRuleTexts& pe_rule_texts(PeRuleFamily f);

inline constexpr std::string_view PE_ASNZS_ALUMINIUM_NOTE =
    "No aluminium-active row applies to this size: use an active conductor of at least 16 mm\u00b2, or size on the "
    "copper-active column.";

inline constexpr std::string_view PE_NEC_CITATION = "NFPA 70-2014 250.122(A) (p. 70-130) + Table 250.122 (p. 70-131)";
inline constexpr std::string_view PE_NEC_HEADING_CU =
    "Minimum EGC for this overcurrent-device rating \u2014 Table 250.122, copper (Cu), AWG/kcmil:";
inline constexpr std::string_view PE_NEC_HEADING_AL =
    "Minimum EGC for this overcurrent-device rating \u2014 Table 250.122, aluminium / copper-clad (Al), AWG/kcmil:";
inline constexpr std::string_view PE_NEC_NOTE_1 =
    "Table 250.122 sizes the equipment grounding conductor by the rating or setting of the overcurrent device ahead "
    "of the equipment (250.122(A)); it is not required to be larger than the circuit conductors.";
inline constexpr std::string_view PE_NEC_NOTE_2 =
    "250.122(B): where the circuit conductors are increased in size, the equipment grounding conductor is increased "
    "proportionally.";

}  // namespace kova
