// Requirements-in-force pages: a country's low-voltage code stated card by
// card, with no input. One static form fed with six cards per country; the
// last line of the last card lists the labelled gaps and is drawn as not met.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "checks/branch_check.hpp"
#include "core/pages.hpp"

namespace kova {

struct RequirementsCard {
    std::string_view title = {};
    PageText headline = {};
    bool pass_verdict = false;  // the verdict line is Pass; otherwise Info
    PageText verdict = {};
    std::span<const PageText> lines = {};
    std::span<const std::string_view> gaps = {};  // set: a last line "Labelled gaps: …", not met
    std::string_view citation = {};
};

struct RequirementsPage {
    Page page = {};
    std::string_view default_title = {};  // shown only when no table has the page key
    std::string_view intro = {};
    std::array<RequirementsCard, 6> cards = {};
};

extern const RequirementsPage BY_REQUIREMENTS;
extern const RequirementsPage KZ_REQUIREMENTS;
extern const RequirementsPage ME_REQUIREMENTS;
std::span<const RequirementsPage* const> requirements_pages();

// "Labelled gaps: a · b · c".
std::string labelled_gaps_line(std::span<const std::string_view> gaps);

}  // namespace kova
