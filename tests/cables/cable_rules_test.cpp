// The cable library: the one per-standard table against each rule's own
// groups of standards, the wire rules, the ambient and grouping tables and the
// voltage-drop rules with their printed values.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "cables/ambient_tables.hpp"
#include "cables/cable_rules.hpp"
#include "cables/grouping_tables.hpp"
#include "cables/voltage_drop.hpp"

namespace kova {
namespace {

// Each group of a mapping, listed group by group; every Standard not
// listed takes the mapping's default. A code in two groups is a test error.
template <class T>
std::map<std::string, T> groups(const std::vector<std::pair<T, std::vector<std::string>>>& lists) {
    std::map<std::string, T> out;
    for (const auto& [value, codes] : lists) {
        for (const auto& c : codes) {
            EXPECT_TRUE(out.emplace(c, value).second) << c << " listed twice";
        }
    }
    return out;
}

template <class T, class Get>
void expect_mapping(const std::map<std::string, T>& listed, T fallback, Get get, const char* what) {
    std::set<std::string> all;
    for (Standard s : ALL_STANDARDS) {
        const std::string code(standard_code(s));
        all.insert(code);
        const auto it = listed.find(code);
        EXPECT_EQ(get(s), it == listed.end() ? fallback : it->second) << what << " of " << code;
    }
    for (const auto& [code, v] : listed) EXPECT_TRUE(all.count(code)) << what << ": unknown code " << code;
}

TEST(StandardCableRules, OneRowPerStandardInValueOrder) {
    ASSERT_EQ(STANDARD_CABLE_RULES.size(), STANDARD_COUNT);
    std::set<Standard> seen;
    for (std::size_t i = 0; i < STANDARD_CABLE_RULES.size(); ++i) {
        EXPECT_EQ(index_of(STANDARD_CABLE_RULES[i].standard), i);
        seen.insert(STANDARD_CABLE_RULES[i].standard);
    }
    EXPECT_EQ(seen.size(), STANDARD_COUNT);
}

TEST(StandardCableRules, WireTableAmpacityAndLadderGroups) {
    const std::vector<std::string> awg = {"NEC", "CECODE", "NOMSEDE", "ECNECSBIE"};
    expect_mapping(groups<WireTableKind>({{WireTableKind::Awg, awg}}), WireTableKind::Metric,
                   [](Standard s) { return cable_rules(s).wire; }, "wire table");
    expect_mapping(groups<AmpacityColumn>({{AmpacityColumn::Nec, awg},
                                           {AmpacityColumn::Sans, {"SANS10142"}},
                                           {AmpacityColumn::AsNzs, {"ASNZS3000"}},
                                           {AmpacityColumn::Bs, {"BS7671"}}}),
                   AmpacityColumn::Default, [](Standard s) { return cable_rules(s).ampacity; }, "ampacity column");
    expect_mapping(groups<RatingLadder>({{RatingLadder::Nec,
                                          {"NEC", "CECODE", "JEC", "NOMSEDE", "PEC", "CNEU2011", "RETIE2013", "CECR",
                                           "RIEPA", "JS316", "TT171"}}}),
                   RatingLadder::Iec, [](Standard s) { return cable_rules(s).ladder; }, "ladder");
    expect_mapping(groups<bool>({{true,
                                  {"NEC", "CECODE", "NOMSEDE", "PEC", "CNEU2011", "RETIE2013", "CECR", "JS316",
                                   "TT171"}}}),
                   false, [](Standard s) { return cable_rules(s).ampacity_page_nec_style; }, "NEC-style set");
}

TEST(StandardCableRules, DeviceRatingGroups) {
    expect_mapping(
        groups<DeviceRules>({
            {DeviceRules::AsNzs, {"FJELECREG2019", "PNGS1022", "VUASNZS", "SBASNZS", "WSASNZS", "TOASNZS", "ASNZS3000"}},
            {DeviceRules::Nec,
             {"NEC", "CECODE", "NOMSEDE", "PEC", "ECNECSBIE", "CNEU2011", "RETIE2013", "CECR", "JS316", "TT171",
              "BAHCEC", "TCNEC", "KYNEC"}},
            {DeviceRules::Sans, {"SANS10142", "NASANS"}},
            {DeviceRules::Bs, {"BS7671", "CYBS7671", "SIHD60364", "LUHD60364", "ISHD60364"}},
            {DeviceRules::Jec, {"JEC"}},
        }),
        DeviceRules::Iec, [](Standard s) { return cable_rules(s).device; }, "device rules");
    EXPECT_EQ(device_rating_citation(Standard::RIEPA), "IEC 60898-1 / 60947-2 (R10)");
    EXPECT_EQ(device_rating_citation(Standard::KYNEC), "NEC 240.6 + 210.20 / 215.3");
    EXPECT_EQ(breaker_subtitle(Standard::NASANS).rfind("SANS 10142: the protective-device", 0), 0u);
    EXPECT_EQ(breaker_subtitle(Standard::JEC).rfind("JEC/JIS (Japan): NEC-style series", 0), 0u);
}

TEST(StandardCableRules, VoltageDropGroups) {
    expect_mapping(
        groups<VdRuleId>({
            {VdRuleId::HdFamily,
             {"VDE0100", "CEI648", "NEN1010", "TSE", "NEK400", "SS436400", "NIN2020", "E8101", "PL60364", "CSN332000",
              "STN332000", "LTEIIBT", "LVLVS", "EEEVS", "BGBDS", "SIHD60364", "LUHD60364", "ISHD60364", "DKBek1082",
              "FISfs6000", "HuHd60364", "GrElot60364", "RSPRAVILNIK", "MDHD60364", "HRHD60364", "BAPRAVILNIK"}},
            {VdRuleId::IecAdoption,
             {"AEA", "MS1936", "ILSI16", "DBNV2523", "TCVN7447", "KEIEC60364", "IRMABHAS13", "SBC401", "PK60364",
              "MZARENE", "RWRS565", "BNPBD", "TZIEC", "ECP101", "AORSIUEE", "ETEBCS10", "PYNP2028"}},
            {VdRuleId::BsAdoption,
             {"EMSDCOP", "SS638", "DEWA2017", "MWMS1272", "CYBS7671", "QaKahramaa", "SlWiringRegs", "OmOes",
              "GHLI2008", "UGIEE", "BHEWA", "MTSL545"}},
            {VdRuleId::NecFamily,
             {"NEC", "NOMSEDE", "PEC", "ECNECSBIE", "CNEU2011", "RETIE2013", "CECR", "RIEPA", "JS316", "TT171"}},
            {VdRuleId::AsNzs, {"SBASNZS", "WSASNZS", "TOASNZS", "ASNZS3000"}},
            {VdRuleId::Sans, {"SANS10142", "NASANS"}},
            {VdRuleId::Jordan, {"JOCODE"}},         {VdRuleId::Iraq, {"IQCODE"}},
            {VdRuleId::Tunisia, {"TNNT87"}},        {VdRuleId::CeCode, {"CECODE"}},
            {VdRuleId::Iec, {"IEC"}},               {VdRuleId::Bs7671, {"BS7671"}},
            {VdRuleId::NfC15100, {"NFC15100"}},     {VdRuleId::Nbr5410, {"NBR5410"}},
            {VdRuleId::Rebt, {"REBT"}},             {VdRuleId::India, {"IECINDIA"}},
            {VdRuleId::Chile, {"RIC2021"}},         {VdRuleId::Nigeria, {"NESIS2015"}},
            {VdRuleId::Morocco, {"MANMC"}},         {VdRuleId::Bangladesh, {"BDBNBC"}},
            {VdRuleId::Algeria, {"DZDTRE101"}},
        }),
        VdRuleId::Generic, [](Standard s) { return cable_rules(s).vd_rule; }, "voltage-drop rule");
    expect_mapping(groups<VdTierSet>({
                       {VdTierSet::AsNzs, {"SBASNZS", "WSASNZS", "TOASNZS", "ASNZS3000"}},
                       {VdTierSet::Single, {"IQCODE", "SANS10142", "IECINDIA", "NESIS2015", "NASANS", "BDBNBC"}},
                       {VdTierSet::BranchFeeder,
                        {"NEC", "NOMSEDE", "PEC", "ECNECSBIE", "CNEU2011", "RETIE2013", "CECR", "RIEPA", "JS316",
                         "TT171"}},
                       {VdTierSet::CeCode, {"CECODE"}},
                       {VdTierSet::Bs7671, {"BS7671"}},
                       {VdTierSet::Nbr5410, {"NBR5410"}},
                   }),
                   VdTierSet::LightingOther, [](Standard s) { return cable_rules(s).vd_tiers; }, "tiers");
    // vd_limit_pct is a table of its own: by byte value 3..100 with three exceptions.
    for (Standard s : ALL_STANDARDS) {
        const std::string code(standard_code(s));
        const std::size_t v = index_of(s);
        double expected = 3;
        if (code == "SANS10142" || code == "ASNZS3000" || code == "BS7671") {
            expected = 5;
        } else if (v >= 3 && v <= 100) {
            if (std::set<std::string>{"SBASNZS", "WSASNZS", "TOASNZS", "IQCODE", "TNNT87", "NBR5410", "NASANS"}.count(code))
                expected = 5;
            if (std::set<std::string>{"NESIS2015", "TT171", "BDBNBC"}.count(code)) expected = 2.5;
        }
        EXPECT_EQ(vd_limit_pct(s), expected) << code;
    }
}

TEST(StandardCableRules, CableSelectionCitationGroups) {
    // Spot checks across the groups; the full table lives in one column.
    const std::vector<std::pair<Standard, std::string_view>> cases = {
        {Standard::FJELECREG2019, "app default \u2014 no national % located on disk"},
        {Standard::TT171, "TTS 171:2015 Part 1 (2.5 % from consumer terminals)"},
        {Standard::RIEPA, "NEC 210.19(A)(1) (3 % branch / 5 % feeder+branch)"},
        {Standard::BAPRAVILNIK, "IEC 60364-5-52 Annex G (national HD/IEC adoption)"},
        {Standard::NIN2020, "app default \u2014 no national % located on disk"},
        {Standard::KwMewR1, "MEW R-1 (6th ed.): no explicit % located on disk"},
        {Standard::KYNEC, "app default \u2014 no national % located on disk"},
    };
    for (const auto& [s, text] : cases) EXPECT_EQ(vd_limit_citation(s), text) << standard_code(s);
}

TEST(StandardCableRules, GroupingAndAmbientRegimes) {
    expect_mapping(
        groups<GroupingRegimeId>({
            {GroupingRegimeId::Nec,
             {"NEC", "NOMSEDE", "PEC", "ECNECSBIE", "CNEU2011", "RETIE2013", "CECR", "RIEPA", "JS316", "TT171",
              "TCNEC", "KYNEC"}},
            {GroupingRegimeId::Bs7671,
             {"BS7671", "EMSDCOP", "SS638", "CYBS7671", "IeIs10101", "QaKahramaa", "KwMewR1", "SlWiringRegs", "OmOes",
              "GHLI2008", "UGIEE", "BHEWA", "MTSL545"}},
            {GroupingRegimeId::NfC15100, {"NFC15100", "MANMC"}},
            {GroupingRegimeId::AsNzs3008,
             {"FJELECREG2019", "PNGS1022", "VUASNZS", "SBASNZS", "WSASNZS", "TOASNZS", "ASNZS3000"}},
            {GroupingRegimeId::Sans10142, {"SANS10142", "NASANS", "BWBOS51", "ZWSZWS400", "MWMS1272", "ZMZS791"}},
            {GroupingRegimeId::CsaC22, {"CECODE", "BAHCEC"}},
            {GroupingRegimeId::DinVde0298, {"VDE0100"}},
            {GroupingRegimeId::NotHeld, {"IECINDIA", "DEWA2017", "LYDEC82", "UZPUE", "BONB777"}},
        }),
        GroupingRegimeId::Iec, [](Standard s) { return cable_rules(s).grouping; }, "grouping regime");
    std::size_t iec = 0;
    for (Standard s : ALL_STANDARDS) iec += cable_rules(s).grouping == GroupingRegimeId::Iec;
    EXPECT_EQ(iec, 64u);
    expect_mapping(groups<AmbientRegimeId>({
                       {AmbientRegimeId::Nec,
                        {"NEC", "NOMSEDE", "PEC", "ECNECSBIE", "CNEU2011", "RETIE2013", "CECR", "RIEPA", "JS316",
                         "TCNEC", "KYNEC", "BONB777"}},
                       {AmbientRegimeId::Csa, {"CECODE"}},
                       {AmbientRegimeId::Sans, {"SANS10142", "NASANS"}},
                       {AmbientRegimeId::AsNzs, {"ASNZS3000"}},
                       {AmbientRegimeId::Bs, {"BS7671", "CYBS7671"}},
                       {AmbientRegimeId::NfC, {"NFC15100", "MANMC"}},
                   }),
                   AmbientRegimeId::Iec, [](Standard s) { return cable_rules(s).ambient; }, "ambient regime");
}

TEST(WireRules, TablesAndAmpacity) {
    EXPECT_EQ(wire_table(Standard::ECNECSBIE).size(), 13u);
    EXPECT_EQ(wire_table(Standard::PEC).size(), 11u);
    EXPECT_EQ(wire_table(Standard::NEC).front().label, "14 AWG");
    EXPECT_EQ(wire_table(Standard::NEC).back().label, "4/0");
    EXPECT_EQ(wire_table(Standard::IEC).front().label, "1.5 mm2");
    EXPECT_EQ(wire_table(Standard::IEC).back().label, "95 mm2");
    EXPECT_EQ(wire_ampacity(AWG_WIRES[0], Standard::NEC), 15);
    EXPECT_EQ(wire_ampacity(AWG_WIRES[0], Standard::IEC), 14);
    EXPECT_EQ(wire_ampacity(AWG_WIRES[0], Standard::ECNECSBIE), 15);
    EXPECT_EQ(wire_ampacity(METRIC_WIRES[7], Standard::SANS10142), 125);  // 35 mm2
    EXPECT_EQ(wire_ampacity(METRIC_WIRES[7], Standard::ASNZS3000), 125);
    EXPECT_EQ(wire_ampacity(METRIC_WIRES[7], Standard::BS7671), 110);
    EXPECT_EQ(wire_ampacity(METRIC_WIRES[1], Standard::BS7671), 23);
    EXPECT_EQ(&wire_row_or_first(Standard::IEC, 11), &METRIC_WIRES[0]);
    EXPECT_EQ(&wire_row_or_first(Standard::NEC, 12), &AWG_WIRES[12]);
}

TEST(WireRules, FirstRatingInRange) {
    EXPECT_EQ(first_rating_in_range(16, 1200, Standard::NEC), 20.0);
    EXPECT_EQ(first_rating_in_range(16, 1200, Standard::IEC), 16.0);
    EXPECT_EQ(first_rating_in_range(16, 1200, Standard::ECNECSBIE), 16.0);  // AWG table, IEC ladder
    EXPECT_EQ(first_rating_in_range(16, 1200, Standard::JEC), 20.0);        // metric table, NEC ladder
    EXPECT_EQ(first_rating_in_range(20, 1200, Standard::NEC), 20.0);
    EXPECT_EQ(first_rating_in_range(20, 1200, Standard::IEC), 20.0);
    EXPECT_FALSE(first_rating_in_range(2600, 1200, Standard::NEC));
    EXPECT_FALSE(first_rating_in_range(1.2, 1.4, Standard::NEC));
    EXPECT_FALSE(first_rating_in_range(1.2, 1.4, Standard::IEC));
    EXPECT_FALSE(first_rating_in_range(std::nan(""), 1200, Standard::IEC));
    EXPECT_FALSE(first_rating_in_range(30, 20, Standard::IEC));
}

// The factor the wire, ampacity and grouping pages apply is the governing
// document's printed table, not the generic linear rule that derated less.
TEST(AmbientFactor, GoverningTablesReplaceTheLinearRule) {
    struct Case {
        Standard s;
        double t;
        double factor;  // NaN: no factor printed
        AmbientBasis basis;
    };
    const double none = std::nan("");
    const Case cases[] = {
        {Standard::IEC, 30, 1.00, AmbientBasis::Exact},
        {Standard::IEC, 40, 0.87, AmbientBasis::Exact},  // the linear rule gave 0.96
        {Standard::CEI648, 40, 0.87, AmbientBasis::Exact},
        {Standard::SANS10142, 40, 0.87, AmbientBasis::Exact},
        {Standard::BS7671, 40, 0.87, AmbientBasis::Exact},
        {Standard::NFC15100, 40, 0.87, AmbientBasis::Exact},
        {Standard::NEC, 40, 0.88, AmbientBasis::Exact},
        {Standard::NEC, 30, 1.00, AmbientBasis::Exact},
        {Standard::BS7671, 25, 1.03, AmbientBasis::Exact},  // Table 4B1, not the 1.04 of the older steps
        {Standard::IEC, 70, none, AmbientBasis::NotTabulated},
        {Standard::SANS10142, 70, none, AmbientBasis::NotTabulated},
        {Standard::BS7671, 62, none, AmbientBasis::NotTabulated},
        {Standard::SANS10142, 65, 0.35, AmbientBasis::Exact},
        {Standard::NEC, 70, 0.33, AmbientBasis::Exact},
        {Standard::NEC, 72, none, AmbientBasis::NotTabulated},
        {Standard::IEC, -40, 1.22, AmbientBasis::HeldBelow},
        {Standard::SANS10142, -40, 1.22, AmbientBasis::HeldBelow},
        {Standard::BS7671, 20, 1.03, AmbientBasis::HeldBelow},
        {Standard::NEC, -40, 1.20, AmbientBasis::Exact},
        {Standard::IEC, std::nan(""), none, AmbientBasis::NotTabulated},
        // No table held for AS/NZS 3000: the linear rule, disclosed as an approximation.
        {Standard::ASNZS3000, 30, 1.0, AmbientBasis::Approximation},
        {Standard::ASNZS3000, 40, 0.96, AmbientBasis::Approximation},
        {Standard::ASNZS3000, 70, 0.90, AmbientBasis::Approximation},
        {Standard::ASNZS3000, -40, 1.0, AmbientBasis::Approximation},
        {Standard::ASNZS3000, std::nan(""), 0.75, AmbientBasis::Approximation},
    };
    for (const Case& c : cases) {
        const AmbientCorrection a = ambient_correction(c.s, c.t);
        EXPECT_EQ(a.basis, c.basis) << standard_code(c.s) << " at " << c.t;
        if (std::isnan(c.factor)) {
            EXPECT_TRUE(std::isnan(a.factor)) << standard_code(c.s) << " at " << c.t;
        } else {
            EXPECT_NEAR(a.factor, c.factor, 1e-12) << standard_code(c.s) << " at " << c.t;
        }
        EXPECT_EQ(a.basis == AmbientBasis::Exact && !(c.s != Standard::IEC && c.factor != 1.0 &&
                                                      ambient_regime(c.s).family == AmbientFamily::IecGeneric),
                  !ambient_disclosure(c.s, a).has_value())
            << standard_code(c.s) << " at " << c.t;
    }
    EXPECT_NEAR(ambient_factor(Standard::IEC, 32), 0.976, 1e-12);
}

TEST(AmbientFactor, DisclosuresNameTheirSource) {
    const auto interp = ambient_disclosure(Standard::IEC, ambient_correction(Standard::IEC, 32));
    ASSERT_TRUE(interp);
    EXPECT_EQ(*interp,
              "Ambient factor 0.976 interpolated between the printed rows 30 and 35 \u00b0C of IEC 60364-5-52 Table "
              "B.52.14 (70 \u00b0C PVC): no row is printed at 32 \u00b0C.");
    const auto approx = ambient_disclosure(Standard::ASNZS3000, ambient_correction(Standard::ASNZS3000, 40));
    ASSERT_TRUE(approx);
    EXPECT_EQ(approx->rfind("Approximation: no ambient-correction table of AS/NZS 3000:2018 is held", 0), 0u);
    const auto adopted = ambient_disclosure(Standard::CEI648, ambient_correction(Standard::CEI648, 40));
    ASSERT_TRUE(adopted);
    EXPECT_NE(adopted->find("no national ambient table of CEI 64-8 (Italy) is held"), std::string::npos);
    const auto hot = ambient_disclosure(Standard::BS7671, ambient_correction(Standard::BS7671, 70));
    ASSERT_TRUE(hot);
    EXPECT_EQ(*hot,
              "BS 7671:2018 (18th Edition) Table 4B1 (70 \u00b0C thermoplastic) prints no ambient factor at 70 \u00b0C, "
              "so no ampacity is given at this ambient; no other document's factor is substituted.");
}

TEST(AmbientTables, KaReadingPrintedCases) {
    struct Case {
        Standard s;
        double t;
        CableMedium m;
        InsulationRating r;
        KaReadingKind kind;
        double factor;
        std::string_view row;
    };
    using M = CableMedium;
    using R = InsulationRating;
    using K = KaReadingKind;
    const Case cases[] = {
        {Standard::IEC, 32, M::Air, R::Pvc70, K::Interpolated, 0.976, "30"},
        {Standard::IEC, 35, M::Air, R::Pvc70, K::Exact, 0.94, "35"},
        {Standard::IEC, 5, M::Air, R::Pvc70, K::None, 0, ""},
        {Standard::IEC, 62, M::Air, R::Pvc70, K::None, 0, ""},
        {Standard::NEC, 30, M::Air, R::Pvc70, K::Exact, 1.00, "26\u201330"},
        {Standard::NEC, 30.5, M::Air, R::Pvc70, K::Exact, 0.94, "31\u201335"},
        {Standard::NEC, 70, M::Air, R::Pvc70, K::Exact, 0.33, "66\u201370"},
        {Standard::NEC, 72, M::Air, R::Pvc70, K::None, 0, ""},
        {Standard::NEC, -60, M::Air, R::Pvc70, K::Exact, 1.20, "10 or less"},
        {Standard::NEC, 85, M::Air, R::Xlpe90, K::Exact, 0.29, "81\u201385"},
        {Standard::NEC, 85.5, M::Air, R::Xlpe90, K::None, 0, ""},
        {Standard::CECODE, 30, M::Ground, R::Pvc70, K::None, 0, ""},
        {Standard::KYNEC, 20, M::Ground, R::Xlpe90, K::None, 0, ""},
        {Standard::ASNZS3000, 30, M::Air, R::Pvc70, K::None, 0, ""},
        {Standard::ASNZS3000, 20, M::Ground, R::Pvc70, K::None, 0, ""},
        {Standard::SANS10142, 25, M::Ground, R::Xlpe90, K::None, 0, ""},
        {Standard::SANS10142, 65, M::Air, R::Pvc70, K::Exact, 0.35, "65"},
        {Standard::SANS10142, 62, M::Air, R::Pvc70, K::Interpolated, 0.44, "60"},
        {Standard::SANS10142, 67, M::Air, R::Pvc70, K::None, 0, ""},
        {Standard::BS7671, 62, M::Air, R::Pvc70, K::None, 0, ""},
        {Standard::BS7671, 80, M::Ground, R::Xlpe90, K::Exact, 0.38, "80"},
        {Standard::BS7671, 85, M::Ground, R::Xlpe90, K::None, 0, ""},
        {Standard::NFC15100, 30, M::Air, R::Pvc70, K::Exact, 1.00, "30 (reference)"},
        {Standard::FJELECREG2019, 40, M::Air, R::Pvc70, K::Exact, 0.87, "40"},  // the IEC layer
        {Standard::IEC, 300, M::Air, R::Xlpe90, K::None, 0, ""},
        {Standard::BS7671, 300, M::Ground, R::Xlpe90, K::None, 0, ""},
    };
    for (const Case& c : cases) {
        const KaReading r = ka_reading(c.s, c.t, c.m, c.r);
        EXPECT_EQ(r.kind, c.kind) << standard_code(c.s) << " " << c.t;
        if (c.kind == K::None) continue;
        EXPECT_NEAR(r.factor, c.factor, 1e-12) << standard_code(c.s) << " " << c.t;
        EXPECT_EQ(r.row_label, c.row) << standard_code(c.s) << " " << c.t;
    }
    EXPECT_EQ(ka_reading(Standard::IEC, 32, CableMedium::Air, InsulationRating::Pvc70).column_label, "70 \u00b0C PVC");
}

TEST(VoltageDropRules, FamiliesAndOwnRecords) {
    const auto nec = voltage_drop_rule(Standard::NEC);
    const auto tt = voltage_drop_rule(Standard::TT171);
    EXPECT_EQ(nec.wording.substr(std::string(standard_name(Standard::NEC)).size()),
              tt.wording.substr(std::string(standard_name(Standard::TT171)).size()));
    EXPECT_EQ(nec.citation, tt.citation);
    EXPECT_EQ(vd_rule_nec().wording, nec.wording);
    const auto na = voltage_drop_rule(Standard::NASANS);
    EXPECT_EQ(na.wording, voltage_drop_rule(Standard::SANS10142).wording);
    EXPECT_EQ(na.limit_a, 5);
    EXPECT_EQ(na.limit_b, 5);
    EXPECT_NE(voltage_drop_rule(Standard::VUASNZS).wording.find(ANNEX_G_DEFAULT), std::string::npos);
    EXPECT_EQ(voltage_drop_rule(Standard::SBASNZS).limit_b, 5);
    EXPECT_EQ(voltage_drop_rule(Standard::PUE).wording,
              std::string(ANNEX_G_DEFAULT) + ". PUE (Russia/CIS): no national voltage-drop table located on disk");
    EXPECT_EQ(voltage_drop_rule(Standard::NESIS2015).wording,
              "NESIS 2015 (Nigeria) \u2014 single limit for all circuit types.");
    EXPECT_EQ(voltage_drop_rule(Standard::NESIS2015).limit_a, 2.5);
}

TEST(VoltageDropRules, TiersAndPrintedLimits) {
    auto limits = [](Standard s) {
        std::vector<double> out;
        for (const auto& t : vd_tiers(s)) out.push_back(t.limit);
        return out;
    };
    EXPECT_EQ(limits(Standard::BS7671), (std::vector<double>{3, 5, 6, 8}));
    EXPECT_EQ(limits(Standard::NBR5410), (std::vector<double>{7, 4, 5}));
    EXPECT_EQ(limits(Standard::ASNZS3000), (std::vector<double>{5, 7}));
    EXPECT_EQ(vd_tiers(Standard::IECINDIA).size(), 1u);
    EXPECT_EQ(vd_tiers(Standard::IECINDIA)[0].tier, VdTier::Single);
    EXPECT_EQ(vd_tiers(Standard::CECODE)[1].tier, VdTier::Total);
    EXPECT_EQ(vd_tiers(Standard::TT171)[0].tier, VdTier::Branch);
    EXPECT_EQ(vd_printed_limit(Standard::IECINDIA), 3.0);
    EXPECT_FALSE(vd_printed_limit(Standard::PUE));
    EXPECT_FALSE(vd_printed_limit(Standard::JOCODE));
    EXPECT_FALSE(vd_printed_limit(Standard::TNNT87));
    EXPECT_FALSE(vd_printed_limit(Standard::DZDTRE101));
    EXPECT_EQ(vd_printed_limit(Standard::VDE0100), 5.0);
    EXPECT_EQ(vd_limit_pct(Standard::TNNT87), 5.0);  // its own table, not the rule's lowest tier
}

TEST(VoltageDropRules, DropModelAndTabulatedValues) {
    EXPECT_DOUBLE_EQ(drop_impedance_per_m(2.5, 1.0), 0.0172 / 2.5);
    EXPECT_DOUBLE_EQ(drop_impedance_per_m(4, 0.0), 0.00015 / 4);
    EXPECT_DOUBLE_EQ(drop_impedance_per_m(4, 1.5), 0.0172 / 4);  // cos φ clamped to 1
    EXPECT_TRUE(std::isinf(drop_impedance_per_m(0, 1.0)));
    EXPECT_DOUBLE_EQ(*vd_tabulated_ohm_per_a_m(Standard::BS7671, 1.5, true), 0.02511473670974872);
    EXPECT_DOUBLE_EQ(*vd_tabulated_ohm_per_a_m(Standard::BS7671, 6, true), 0.006321985447626402);
    EXPECT_EQ(vd_tabulated_ohm_per_a_m(Standard::CYBS7671, 2.5, false), 0.018);
    EXPECT_EQ(vd_tabulated_ohm_per_a_m(Standard::NASANS, 1.5, false), 0.029);
    EXPECT_FALSE(vd_tabulated_ohm_per_a_m(Standard::SANS10142, 1.5, true));
    EXPECT_FALSE(vd_tabulated_ohm_per_a_m(Standard::IEC, 1.5, false));
    EXPECT_EQ(vd_table_name(Standard::CYBS7671), "BS 7671:2018 Table 4D2B (adopted)");
    EXPECT_FALSE(vd_table_name(Standard::NEC));
}

TEST(GroupingTables, PrintedCases) {
    struct Case {
        Standard s;
        std::size_t row;
        double n;
        GroupingKind kind;
        double value;
        bool held;
    };
    const Case cases[] = {
        {Standard::IEC, 0, 10, GroupingKind::Interpolated, 0.49, false},
        {Standard::IEC, 1, 12, GroupingKind::None, 0, false},
        {Standard::BS7671, 1, 12, GroupingKind::Exact, 0.70, false},
        {Standard::BS7671, 0, 25, GroupingKind::Exact, 0.38, true},
        {Standard::BS7671, 0, 3, GroupingKind::Exact, 0.70, false},
        {Standard::ASNZS3000, 1, 7, GroupingKind::None, 0, false},
        {Standard::SANS10142, 0, 1, GroupingKind::Exact, 1.0, false},
        {Standard::SANS10142, 2, 11, GroupingKind::Interpolated, 0.705, false},
        {Standard::NEC, 0, 3, GroupingKind::Exact, 1.00, false},
        {Standard::NEC, 0, 4, GroupingKind::Exact, 0.80, false},
        {Standard::NEC, 0, 40, GroupingKind::Exact, 0.40, false},
        {Standard::NEC, 0, 41, GroupingKind::Exact, 0.35, false},
        {Standard::NEC, 0, 2.5, GroupingKind::Exact, 1.00, false},
        {Standard::IEC, 1, 8.9999999999, GroupingKind::Exact, 0.70, false},
        {Standard::IEC, 1, 9.0000000001, GroupingKind::None, 0, false},
        {Standard::IEC, 4, 3, GroupingKind::None, 0, false},
        {Standard::CECODE, 0, 3, GroupingKind::None, 0, false},
        {Standard::VDE0100, 0, 1, GroupingKind::None, 0, false},
        {Standard::IECINDIA, 0, 3, GroupingKind::None, 0, false},
        {Standard::NEC, 0, std::nan(""), GroupingKind::None, 0, false},
    };
    for (const Case& c : cases) {
        const GroupingFactor f = grouping_factor(c.s, c.row, c.n);
        EXPECT_EQ(f.kind, c.kind) << standard_code(c.s) << " row " << c.row << " at " << c.n;
        if (c.kind == GroupingKind::None) continue;
        EXPECT_NEAR(f.value, c.value, 1e-12) << standard_code(c.s) << " row " << c.row << " at " << c.n;
        EXPECT_EQ(f.held, c.held) << standard_code(c.s) << " at " << c.n;
    }
    const GroupingFactor iec10 = grouping_factor(Standard::IEC, 0, 10);
    EXPECT_EQ(iec10.lo, 9);
    EXPECT_EQ(iec10.hi, 12);
    EXPECT_EQ(grouping_factor(Standard::BS7671, 0, 25).last, 20);
    EXPECT_TRUE(grouping_factor(Standard::NEC, 0, 7).nec_band);
}

}  // namespace
}  // namespace kova
