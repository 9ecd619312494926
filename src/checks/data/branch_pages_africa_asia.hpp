// The African and Asian branch-check pages as data for the branch-check
// engine, and the rule tables other pages of the region draw on.
#pragma once

#include <span>

#include "checks/branch_check.hpp"

namespace kova {

// Classic pages: fixed English titles, state in App fields.
extern const BranchCheckPage PK_CHECK_PAGE;
extern const BranchCheckPage SG_CHECK_PAGE;
extern const BranchCheckPage MS_CHECK_PAGE;
extern const BranchCheckPage NG_CHECK_PAGE;
extern const BranchCheckPage TZ_CHECK_PAGE;
extern const BranchCheckPage UG_CHECK_PAGE;
extern const BranchCheckPage VTC_CHECK_PAGE;
extern const BranchCheckPage JEC_CHECK_PAGE;
extern const BranchCheckPage KEC_CHECK_PAGE;
extern const BranchCheckPage THAI_CHECK_PAGE;

// Localised pages: titles in the UI language; all but Namibia keep their
// state in widget memory and judge the tick read before the box.
extern const BranchCheckPage MW_CHECK_PAGE;
extern const BranchCheckPage MZ_CHECK_PAGE;
extern const BranchCheckPage NA_CHECK_PAGE;
extern const BranchCheckPage RW_CHECK_PAGE;
extern const BranchCheckPage ZM_CHECK_PAGE;
extern const BranchCheckPage ZW_CHECK_PAGE;

// Pages over the region's shared tables (below).
extern const BranchCheckPage AO_CHECK_PAGE;
extern const BranchCheckPage EG_CHECK_PAGE;
extern const BranchCheckPage GH_CHECK_PAGE;
extern const BranchCheckPage KE_CHECK_PAGE;
extern const BranchCheckPage MA_CHECK_PAGE;
extern const BranchCheckPage BN_CHECK_PAGE;
extern const BranchCheckPage LK_CHECK_PAGE;
extern const BranchCheckPage KH_CHECK_PAGE;  // memory state, measured Zs
extern const BranchCheckPage DZ_CHECK_PAGE;  // socket-outlet count, Tableau XV card
extern const BranchCheckPage GB_CHECK_PAGE;
extern const BranchCheckPage HK_CHECK_PAGE;  // own rating, device combo, loop-impedance card
extern const BranchCheckPage BW_CHECK_PAGE;  // translated title, memory state

// The Gulf, the Middle East and the Balkans.
extern const BranchCheckPage AE_CHECK_PAGE;  // second device: the 100 mA ELCB
extern const BranchCheckPage BH_CHECK_PAGE;
extern const BranchCheckPage KW_CHECK_PAGE;
extern const BranchCheckPage OM_CHECK_PAGE;
extern const BranchCheckPage IR_CHECK_PAGE;
extern const BranchCheckPage IL_CHECK_PAGE;  // socket rating rule, "Supply & distinctive rules"
extern const BranchCheckPage QA_CHECK_PAGE;
extern const BranchCheckPage SA_CHECK_PAGE;
extern const BranchCheckPage BA_CHECK_PAGE;  // memory state
extern const BranchCheckPage MD_CHECK_PAGE;
extern const BranchCheckPage MK_CHECK_PAGE;  // memory state, measured Zs

// Extended pages whose rows carry more than a branch rule.
extern const BranchCheckPage PUIL_CHECK_PAGE;
extern const BranchCheckPage IS732_CHECK_PAGE;

// Every page above, in the order listed.
std::span<const BranchCheckPage* const> africa_asia_branch_pages();

// A country's circuit table with the sentences of its verdict.
struct BranchRuleSet {
    std::span<const BranchRule> rules = {};
    BranchVerdictRules verdict = {};
};

// The tables of the other African and Asian pages.
extern const BranchRuleSet AO_RULE_SET;  // Angola
extern const BranchRuleSet BD_RULE_SET;  // Bangladesh
extern const BranchRuleSet BN_RULE_SET;  // Brunei
extern const BranchRuleSet BW_RULE_SET;  // Botswana
extern const BranchRuleSet DZ_RULE_SET;  // Algeria: socket-outlet limit per row
extern const BranchRuleSet EG_RULE_SET;  // Egypt
extern const BranchRuleSet ET_RULE_SET;  // Ethiopia
extern const BranchRuleSet GB_RULE_SET;  // China: the exceeds sentence names the section
extern const BranchRuleSet GH_RULE_SET;  // Ghana
extern const BranchRuleSet HK_RULE_SET;  // Hong Kong
extern const BranchRuleSet KE_RULE_SET;  // Kenya
extern const BranchRuleSet KH_RULE_SET;  // Cambodia: touch voltage over a measured Zs
extern const BranchRuleSet LA_RULE_SET;  // Laos: touch voltage over a measured Zs
extern const BranchRuleSet LK_RULE_SET;  // Sri Lanka
extern const BranchRuleSet MA_RULE_SET;  // Morocco

}  // namespace kova
