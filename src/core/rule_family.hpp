// The fault-level rule family of every Standard: whether its governing
// document prints a method for the prospective short-circuit current at a
// transformer secondary (families below Csa get figures), and whose
// arithmetic it follows. Pages that print such a figure read this one table.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

#include "core/standards.hpp"

namespace kova {

enum class RuleFamily : std::uint8_t {
    Iec = 0,         // IEC 60909-0 itself
    IecAdopted = 1,  // a national edition adopting IEC 60909-0 verbatim
    Bs7671 = 2,
    AsNzs = 3,
    Nec = 4,
    // Advisory from here on: the document is named and no figure is printed.
    Csa = 5,
    Gb = 6,
    Nbr = 7,
    Pue = 8,
    Other = 9,
};

inline constexpr bool rule_family_numeric(RuleFamily f) { return static_cast<std::uint8_t>(f) < 5; }

namespace rule_family_detail {

constexpr std::array<RuleFamily, STANDARD_COUNT> build() {
    std::array<RuleFamily, STANDARD_COUNT> t{};
    for (auto& f : t) f = RuleFamily::Other;
    auto set = [&t](RuleFamily f, std::initializer_list<Standard> list) {
        for (Standard s : list) t[static_cast<std::size_t>(s)] = f;
    };
    using S = Standard;
    set(RuleFamily::Iec, {S::IEC, S::SANS10142, S::KEIEC60364, S::PK60364, S::NASANS, S::TZIEC});
    set(RuleFamily::IecAdopted,
        {S::NFC15100,  S::VDE0100,   S::CEI648,    S::NEN1010,   S::TSE,         S::MS1936,    S::DBNV2523,
         S::TCVN7447,  S::NEK400,    S::SS436400,  S::E8101,     S::PL60364,     S::CSN332000, S::STN332000,
         S::LVLVS,     S::EEEVS,     S::BGBDS,     S::SIHD60364, S::LUHD60364,   S::ISHD60364, S::DKBek1082,
         S::FISfs6000, S::HuHd60364, S::GrElot60364, S::BNPBD,   S::MANMC,       S::MDHD60364, S::HRHD60364,
         S::ETEBCS10});
    set(RuleFamily::Bs7671, {S::BS7671, S::CYBS7671, S::IeIs10101, S::MTSL545});
    set(RuleFamily::AsNzs,
        {S::FJELECREG2019, S::PNGS1022, S::VUASNZS, S::SBASNZS, S::WSASNZS, S::TOASNZS, S::ASNZS3000});
    set(RuleFamily::Nec, {S::NEC, S::NOMSEDE, S::PEC, S::TCNEC, S::KYNEC});
    set(RuleFamily::Csa, {S::CECODE});
    set(RuleFamily::Gb, {S::GB});
    set(RuleFamily::Nbr, {S::NBR5410});
    set(RuleFamily::Pue, {S::PUE});
    return t;
}

}  // namespace rule_family_detail

// Indexed by the Standard's byte; every standard not listed above is Other.
inline constexpr std::array<RuleFamily, STANDARD_COUNT> RULE_FAMILY_BY_STANDARD = rule_family_detail::build();

inline constexpr RuleFamily rule_family(Standard s) { return RULE_FAMILY_BY_STANDARD[static_cast<std::size_t>(s)]; }

}  // namespace kova
