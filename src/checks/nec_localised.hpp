// The NEC-localised checks: the Dominican Republic, Guatemala, Honduras,
// Nicaragua and El Salvador. The user gives the breaker rating and the
// installed copper conductor (AWG) and ticks the GFCI and AFCI; the page
// judges the protection against the local edition of the NEC (Honduras, with
// no code, only records it) and shows nine reference cards that cite the
// code or name its gaps. Computed without the GUI; ui/checks/pages_nec_localised.cpp draws it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "checks/branch_check.hpp"
#include "core/cable_card.hpp"
#include "core/pages.hpp"

namespace kova {

// Which devices the page's protection rule asks for.
enum class NecProtectionRule : std::uint8_t {
    GfciThenAfci,  // the GFCI, then the AFCI
    GfciOnly,      // the ground-fault device alone; the AFCI box is only echoed
    RecordOnly,    // no national clause: the branch is recorded, never judged
};

// Which boxes make the inputs line met.
enum class InputsLineMet : std::uint8_t { BothBoxes, FirstBox };

// The record-only page (no national code): its headline, its one verdict and
// the note at the end of the inputs line.
struct RecordOnlyTexts {
    std::string_view headline;  // "{} A recorded — …", the breaker text
    std::string_view verdict;
    std::string_view note_both_ticked;
    std::string_view note_otherwise;
};

struct NecLocalisedPage {
    Page page = {};
    std::string_view prefix = {};  // of the memory ids and the caption key ("do" → "do_breaker", "do.branch")
    std::string_view title = {};   // the default English title
    std::string_view country = {};
    std::string_view code_line = {};
    std::string_view subtitle = {};
    std::string_view gfci_box = {};
    std::string_view afci_box = {};

    // "Branch: breaker {} A · conductor {} AWG Cu — …"
    std::string_view branch_line = {};
    // "Inputs: GFCI = {}, AFCI = {}" (the record-only page adds " — {}", its note)
    std::string_view inputs_line = {};
    InputsLineMet inputs_met = InputsLineMet::BothBoxes;
    std::span<const PageText> further_lines = {};

    std::string_view prompt = {};
    std::string_view fail_headline = {};
    std::string_view pass_line = {};
    NecProtectionRule rule = NecProtectionRule::GfciThenAfci;
    // `rcd` is the GFCI sentence, `aux_without_second` the AFCI sentence.
    BranchVerdictRules protection = {};
    // The conductor limits of the page's edition, "{} A exceeds the {} A … {} AWG …"
    // (rating, limit, gauge): the small-conductor limit of 14, 12 and 10 AWG
    // copper, and the 75 °C ampacity of larger sizes.
    std::string_view small_conductor_limit = {};
    std::string_view ampacity_limit = {};
    std::string_view conductor_fail_headline = {};  // the fail headline when empty
    const RecordOnlyTexts* record_only = nullptr;
    std::string_view citation = {};

    // "Supply & frequency", "Voltage tolerance", "Voltage drop", "GFCI / RCD",
    // "AFCI", "Earthing & electrodes", "Conductor ampacity",
    // "Licensing & inspection", "Labelled gaps", in this order.
    std::array<InfoCard, 9> cards = {};
};

// The protection rule on the two boxes (do_protection_match, gt_…, sv_…; the
// ground-fault device alone on Nicaragua). Never called on the record-only page.
RuleOutcome nec_protection_match(const NecLocalisedPage& page, bool gfci, bool afci);

// The largest breaker the page's edition allows on a copper conductor typed
// as an AWG number the cable tables hold (14 to 1); none for anything else.
std::optional<double> nec_conductor_limit_a(double awg);

// The "Branch result" card for the typed breaker and conductor (none when
// the field is empty or holds no number) and the two boxes.
CableCard nec_branch_card(const NecLocalisedPage& page, std::optional<double> breaker, std::optional<double> awg,
                          bool gfci, bool afci);

extern const NecLocalisedPage DO_CHECK_PAGE;
extern const NecLocalisedPage GT_CHECK_PAGE;
extern const NecLocalisedPage HN_CHECK_PAGE;
extern const NecLocalisedPage NI_CHECK_PAGE;
extern const NecLocalisedPage SV_CHECK_PAGE;

}  // namespace kova
