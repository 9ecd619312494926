// The fixed texts of the flag circuit checks (Puerto Rico, Taiwan): verdict
// sentences and reference cards, read by checks/flag_circuit.cpp.
#pragma once

#include <string_view>

#include "checks/branch_check.hpp"

namespace kova {

struct FlagBranchTexts {
    BranchVerdictRules verdict;
    std::string_view pass_headline;  // rating (0 decimals), then the row's size
    std::string_view pass_line;
    std::string_view fail_headline;
    std::string_view awaiting;
    std::string_view citation;  // also the citation of the cards that repeat it
    std::string_view awaiting_headline = "Awaiting breaker rating";
};

struct PuertoRicoCards {
    InfoCard supply;                  // lines 1-3
    std::string_view standard_line;   // line 4 under any standard but NEC: name, then the tables remark
    std::string_view standard_remark;
    InfoCard earthing;                // lines before the Table 250.66 rows
    PageText earthing_tail;           // the paragraph after them
    InfoCard gfci, afci, colours, drop, sockets, verification;
};

struct TaiwanCards {
    InfoCard supply, colours, rcd, earthing, drop, rules_quoted, verification;
};

extern const FlagBranchTexts PR_BRANCH_TEXTS;
extern const PuertoRicoCards PR_CARDS;
extern const FlagBranchTexts TW_BRANCH_TEXTS;
extern const TaiwanCards TW_CARDS;

}  // namespace kova
