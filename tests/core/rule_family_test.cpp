// The fault-level rule family of every Standard, which the transformer and
// solar pages read alike.
#include <gtest/gtest.h>

#include <array>

#include "core/rule_family.hpp"

namespace kova {
namespace {

TEST(RuleFamily, CountsAndTheGroupingsThatDifferFromOtherPages) {
    std::array<int, 10> count{};
    for (Standard s : ALL_STANDARDS) ++count[static_cast<std::size_t>(rule_family(s))];
    EXPECT_EQ(count, (std::array<int, 10>{6, 29, 4, 7, 5, 1, 1, 1, 1, 57}));

    struct Case {
        Standard s;
        RuleFamily f;
    };
    using S = Standard;
    using F = RuleFamily;
    for (const Case& c : {Case{S::IEC, F::Iec}, {S::SANS10142, F::Iec}, {S::TZIEC, F::Iec}, {S::NFC15100, F::IecAdopted},
                          {S::ETEBCS10, F::IecAdopted}, {S::BS7671, F::Bs7671}, {S::IeIs10101, F::Bs7671},
                          {S::ASNZS3000, F::AsNzs}, {S::FJELECREG2019, F::AsNzs}, {S::NEC, F::Nec}, {S::TCNEC, F::Nec},
                          {S::KYNEC, F::Nec}, {S::ECNECSBIE, F::Other}, {S::CNEU2011, F::Other}, {S::UZPUE, F::Other},
                          {S::REBT, F::Other}, {S::IECINDIA, F::Other}, {S::CECODE, F::Csa}, {S::GB, F::Gb},
                          {S::NBR5410, F::Nbr}, {S::PUE, F::Pue}, {S::BONB777, F::Other}}) {
        EXPECT_EQ(rule_family(c.s), c.f) << standard_code(c.s);
    }
    EXPECT_EQ(RULE_FAMILY_BY_STANDARD[111], F::Other);
    int numeric = 0;
    for (RuleFamily f : RULE_FAMILY_BY_STANDARD) numeric += rule_family_numeric(f) ? 1 : 0;
    EXPECT_EQ(numeric, 51);
    EXPECT_FALSE(rule_family_numeric(F::Csa));
    EXPECT_TRUE(rule_family_numeric(F::Nec));
}

}  // namespace
}  // namespace kova
