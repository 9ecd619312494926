// The AS/NZS 3000 branch-check pages (Australia, Fiji) as data for the branch-check engine.
#pragma once

#include <string_view>

#include "checks/branch_check.hpp"

namespace kova {

extern const BranchCheckPage AU_CHECK_PAGE;
extern const BranchCheckPage FJ_CHECK_PAGE;
extern const std::string_view FJ_ZS_CITATION;  // the citation of Fiji's Zs card

}  // namespace kova
