// The solar PV page's texts that depend on the selected Standard: the
// document that governs PV installations, the subtitle, and one record of
// notes, rules and citations per rule family.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/rule_family.hpp"
#include "core/standards.hpp"

namespace kova {

struct PvFamilyTexts {
    std::string_view system_note;
    std::string_view voltage_basis;
    std::string_view arithmetic;
    std::vector<std::string_view> rules;
    std::string_view rules_citation;  // also the name the check sentences quote
    std::string_view enter_citation;
    std::string_view sources;
    std::string_view current_basis;
    std::string_view vd_note;
    std::string_view vd_citation;
    std::string_view derating_note;
    std::string_view capacity_note;
    std::string_view frames_note;
    std::string_view frames_citation;
};

// Indexed by the RuleFamily value.
extern const std::array<PvFamilyTexts, 10> PV_FAMILY_TEXTS;
extern const std::string_view PV_ADVISORY_TEXT;

const PvFamilyTexts& pv_family_texts(RuleFamily f);
std::string pv_governing_document(Standard s);
std::string pv_page_subtitle(Standard s);

}  // namespace kova
