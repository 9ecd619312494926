// The per-standard table of the machine pages: one row per Standard, and
// each family or profile holding exactly the standards its rule names.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "machines/machine_rules.hpp"
#include "machines/motor_cap.hpp"

namespace kova {
namespace {

std::set<std::string> codes_where(auto pred) {
    std::set<std::string> out;
    for (std::size_t i = 0; i < STANDARD_COUNT; ++i) {
        const Standard s = static_cast<Standard>(i);
        if (pred(s)) out.insert(std::string(standard_code(s)));
    }
    return out;
}

TEST(StandardMachineRules, OneRowPerStandardInValueOrder) {
    ASSERT_EQ(STANDARD_MACHINE_RULES.size(), STANDARD_COUNT);
    std::set<Standard> seen;
    for (std::size_t i = 0; i < STANDARD_MACHINE_RULES.size(); ++i) {
        EXPECT_EQ(index_of(STANDARD_MACHINE_RULES[i].standard), i);
        seen.insert(STANDARD_MACHINE_RULES[i].standard);
    }
    EXPECT_EQ(seen.size(), STANDARD_COUNT);
}

TEST(StandardMachineRules, OverloadRelayFamilies) {
    EXPECT_EQ(codes_where([](Standard s) { return machine_rules(s).olr == OlrFamily::Bs7671; }),
              (std::set<std::string>{"BS7671", "CYBS7671", "IeIs10101", "MTSL545"}));
    EXPECT_EQ(codes_where([](Standard s) { return machine_rules(s).olr == OlrFamily::AsNzs; }),
              (std::set<std::string>{"FJELECREG2019", "PNGS1022", "VUASNZS", "SBASNZS", "WSASNZS", "TOASNZS",
                                     "ASNZS3000"}));
    EXPECT_EQ(codes_where([](Standard s) { return machine_rules(s).olr == OlrFamily::Nec; }),
              (std::set<std::string>{"NEC", "CECODE", "NOMSEDE", "PEC"}));
    EXPECT_EQ(machine_rules(Standard::SANS10142).olr, OlrFamily::Iec);
}

TEST(StandardMachineRules, CapacitorProfiles) {
    std::map<int, std::size_t> sizes;
    for (const auto& r : STANDARD_MACHINE_RULES) ++sizes[r.capacitor_profile];
    EXPECT_EQ(sizes, (std::map<int, std::size_t>{{0, 5}, {1, 27}, {2, 14}, {3, 2}, {4, 7}, {5, 1},
                                                 {6, 3}, {7, 2}, {8, 9}, {9, 19}, {10, 23}}));
    const std::vector<std::pair<Standard, int>> spot = {
        {Standard::IEC, 0},      {Standard::TNNT87, 0},  {Standard::VDE0100, 1},    {Standard::BAPRAVILNIK, 1},
        {Standard::BS7671, 2},   {Standard::CYBS7671, 2}, {Standard::NFC15100, 3},  {Standard::ASNZS3000, 4},
        {Standard::GB, 5},       {Standard::NEC, 6},     {Standard::KYNEC, 6},      {Standard::CECODE, 7},
        {Standard::BAHCEC, 7},   {Standard::NOMSEDE, 8}, {Standard::SANS10142, 9},  {Standard::NBR5410, 9},
        {Standard::PUE, 10},     {Standard::BONB777, 10}};
    for (const auto& [s, id] : spot) {
        const CapacitorProfile& p = capacitor_profile_for_standard(s);
        EXPECT_EQ(p.id, id) << standard_code(s);
        EXPECT_EQ(p.national, id == 0 || id == 1 || id == 6) << standard_code(s);
        EXPECT_EQ(p.note.empty(), p.national) << standard_code(s);
    }
    for (std::size_t i = 0; i < CAPACITOR_PROFILES.size(); ++i) EXPECT_EQ(CAPACITOR_PROFILES[i].id, i);
}

TEST(StandardMachineRules, InrushFamilies) {
    std::map<InrushFamily, std::size_t> sizes;
    for (const auto& r : STANDARD_MACHINE_RULES) ++sizes[r.inrush];
    EXPECT_EQ(sizes.size(), INRUSH_FAMILY_COUNT);
    const std::vector<std::pair<InrushFamily, std::set<std::string>>> small = {
        {InrushFamily::Bs7671, {"BS7671", "EMSDCOP", "SS638", "CYBS7671"}},
        {InrushFamily::Nfc15100, {"NFC15100", "MANMC"}},
        {InrushFamily::AsNzs, {"FJELECREG2019", "PNGS1022", "VUASNZS", "SBASNZS", "WSASNZS", "TOASNZS", "ASNZS3000"}},
        {InrushFamily::Nbr5410, {"NBR5410"}},
        {InrushFamily::Gb, {"GB"}},
        {InrushFamily::GostPue, {"PUE", "UZPUE"}},
        {InrushFamily::Nec, {"NEC"}},
        {InrushFamily::NecDerived, {"NOMSEDE", "PEC", "ECNECSBIE", "BAHCEC", "TCNEC", "KYNEC"}},
        {InrushFamily::Csa, {"CECODE"}},
        {InrushFamily::Jec, {"JEC"}},
    };
    for (const auto& [family, codes] : small) {
        EXPECT_EQ(codes_where([f = family](Standard s) { return machine_rules(s).inrush == f; }), codes);
    }
    EXPECT_EQ(sizes[InrushFamily::Iec], 21u);
    EXPECT_EQ(sizes[InrushFamily::HdEn], 31u);
    EXPECT_EQ(sizes[InrushFamily::NotHeld], 34u);
    for (const auto& [s, f] : std::vector<std::pair<Standard, InrushFamily>>{
             {Standard::IEC, InrushFamily::Iec}, {Standard::TZIEC, InrushFamily::Iec},
             {Standard::IeIs10101, InrushFamily::HdEn}, {Standard::MTSL545, InrushFamily::HdEn},
             {Standard::REBT, InrushFamily::HdEn}, {Standard::SANS10142, InrushFamily::NotHeld},
             {Standard::BONB777, InrushFamily::NotHeld}}) {
        EXPECT_EQ(machine_rules(s).inrush, f) << standard_code(s);
    }
}

TEST(StandardMachineRules, UpsFamiliesAndBasisGroups) {
    const std::set<std::string> bs = {"BS7671", "CYBS7671", "IeIs10101", "MTSL545"};
    const std::set<std::string> as = {"FJELECREG2019", "PNGS1022", "VUASNZS", "SBASNZS", "WSASNZS", "TOASNZS",
                                      "ASNZS3000"};
    const std::set<std::string> nec = {"NEC", "CECODE", "NOMSEDE", "PEC"};
    EXPECT_EQ(codes_where([](Standard s) { return machine_rules(s).ups == UpsFamily::Bs7671; }), bs);
    EXPECT_EQ(codes_where([](Standard s) { return machine_rules(s).ups == UpsFamily::AsNzs; }), as);
    EXPECT_EQ(codes_where([](Standard s) { return machine_rules(s).ups == UpsFamily::Nec; }), nec);
    EXPECT_EQ(codes_where([](Standard s) { return machine_rules(s).ups_basis == UpsBasis::Bs7671; }), bs);
    EXPECT_EQ(codes_where([](Standard s) { return machine_rules(s).ups_basis == UpsBasis::AsNzs; }), as);
    EXPECT_EQ(codes_where([](Standard s) { return machine_rules(s).ups_basis == UpsBasis::Nec; }), nec);
    EXPECT_EQ(codes_where([](Standard s) { return machine_rules(s).ups_basis == UpsBasis::Sans; }),
              (std::set<std::string>{"SANS10142"}));
    // The NEC-derived codes outside the four listed, and SANS, size as IEC.
    for (Standard s : {Standard::ECNECSBIE, Standard::TCNEC, Standard::KYNEC, Standard::BAHCEC, Standard::SANS10142}) {
        EXPECT_EQ(machine_rules(s).ups, UpsFamily::Iec) << standard_code(s);
    }
}

}  // namespace
}  // namespace kova
