// The European branch-check pages as data for the branch-check engine.
#pragma once

#include <span>

#include "checks/branch_check.hpp"

namespace kova {

// Classic pages: fixed English titles, state in App fields.
extern const BranchCheckPage AT_CHECK_PAGE;
extern const BranchCheckPage BE_CHECK_PAGE;
extern const BranchCheckPage CH_CHECK_PAGE;
extern const BranchCheckPage CZ_CHECK_PAGE;
extern const BranchCheckPage DK_CHECK_PAGE;
extern const BranchCheckPage FI_CHECK_PAGE;
extern const BranchCheckPage GR_CHECK_PAGE;
extern const BranchCheckPage HR_CHECK_PAGE;
extern const BranchCheckPage HU_CHECK_PAGE;
extern const BranchCheckPage IE_CHECK_PAGE;

// Localised pages: translated titles, some state in widget memory.
extern const BranchCheckPage BG_CHECK_PAGE;
extern const BranchCheckPage CY_CHECK_PAGE;
extern const BranchCheckPage EE_CHECK_PAGE;
extern const BranchCheckPage IS_CHECK_PAGE;
extern const BranchCheckPage LT_CHECK_PAGE;
extern const BranchCheckPage LU_CHECK_PAGE;
extern const BranchCheckPage LV_CHECK_PAGE;

// Second set: the rest of the European dwelling checks.
extern const BranchCheckPage MT_CHECK_PAGE;
extern const BranchCheckPage PL_CHECK_PAGE;
extern const BranchCheckPage PT_CHECK_PAGE;
extern const BranchCheckPage RO_CHECK_PAGE;
extern const BranchCheckPage RS_CHECK_PAGE;
extern const BranchCheckPage SE_CHECK_PAGE;
extern const BranchCheckPage NEK_CHECK_PAGE;
extern const BranchCheckPage SK_CHECK_PAGE;
extern const BranchCheckPage SI_CHECK_PAGE;
extern const BranchCheckPage TSE_CHECK_PAGE;
extern const BranchCheckPage UA_CHECK_PAGE;
extern const BranchCheckPage NEN_CHECK_PAGE;

// Every European page above, in the order listed.
std::span<const BranchCheckPage* const> europe_branch_pages();

}  // namespace kova
