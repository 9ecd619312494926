// The Americas branch-check pages as data for the branch-check engine.
#pragma once

#include <span>

#include "checks/branch_check.hpp"

namespace kova {

// South America: IEC-style and NEC-derived codes.
extern const BranchCheckPage CL_CHECK_PAGE;
extern const BranchCheckPage CO_CHECK_PAGE;
extern const BranchCheckPage PE_CHECK_PAGE;
extern const BranchCheckPage UY_CHECK_PAGE;
extern const BranchCheckPage AEA_CHECK_PAGE;
extern const BranchCheckPage PY_CHECK_PAGE;

// Codes that adopt or derive from the NEC (GFCI rows).
extern const BranchCheckPage CR_CHECK_PAGE;
extern const BranchCheckPage JM_CHECK_PAGE;
extern const BranchCheckPage TT_CHECK_PAGE;
extern const BranchCheckPage NOM_CHECK_PAGE;
extern const BranchCheckPage PEC_CHECK_PAGE;

// Pages with variants of their own.
extern const BranchCheckPage EC_CHECK_PAGE;
extern const BranchCheckPage CEC_CHECK_PAGE;
extern const BranchCheckPage VE_CHECK_PAGE;
extern const BranchCheckPage PA_CHECK_PAGE;

// Every page above, in the order listed.
std::span<const BranchCheckPage* const> americas_branch_pages();

}  // namespace kova
