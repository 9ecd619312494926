// What the room and circuit pages build on: the bathroom inputs and texts,
// the per-room basis of every Standard and the battery storage rule.
#include <gtest/gtest.h>

#include <string>

#include "core/widget_store.hpp"
#include "rooms/bathroom_inputs.hpp"
#include "rooms/battery.hpp"
#include "rooms/min_points_basis.hpp"

namespace kova {
namespace {

TEST(BathroomInputs, LoadGivesEmptyTextsAndKeepsUnstoredIndices) {
    WidgetStore m;
    BzInputs in;
    in.dist = "stale";
    in.equip_idx = 7;
    load_bz_inputs(in, m);
    EXPECT_EQ(in.dist, "");
    EXPECT_EQ(in.equip_idx, 7u);  // never stored: the caller's value stays
    EXPECT_FALSE(in.anz_nz);
    EXPECT_EQ(m.text("bz_dist"), "");  // an empty entry now exists

    in.height = "1.2";
    in.layout_idx = 2;
    in.rcd_serves = true;
    store_bz_inputs(in, m);
    BzInputs again;
    load_bz_inputs(again, m);
    EXPECT_EQ(again.height, "1.2");
    EXPECT_EQ(again.layout_idx, 2u);
    EXPECT_EQ(again.equip_idx, 7u);
    EXPECT_TRUE(again.rcd_serves);
}

TEST(BathroomTexts, FillingAndTheBasisLine) {
    // A key no table holds gives the default; values fill the first "{}" left.
    EXPECT_EQ(tr_or_fill("English", "test.none", "{} and {}", {"a"}), "a and {}");
    EXPECT_EQ(tr_or_fill("English", "test.none", "none here", {"a"}), "none here");
    EXPECT_EQ(tr_or_fill("English", "test.none", "{}|{}", {"x{}", "y", "z"}), "xy|z");
    EXPECT_EQ(bathroom_standard_row(Standard::BS7671, "Standard basis"),
              "Standard basis: BS 7671 (UK & ex-British) \u2014 Zone 0, zone 1, zone 2 (no zone 3)");
    EXPECT_TRUE(bathroom_standard_row(Standard::IEC, "Standard basis").ends_with("\u2014 Zone 0, zone 1, zone 2"));
    EXPECT_EQ(bathroom_zone_system(Standard::CECODE), "None - the CE Code has no numbered zones");
    EXPECT_EQ(bathroom_zone_system(Standard::SANS10142), "Zone 0, zone 1, zone 2, zone 3");
}

TEST(MinPointsBasis, StatusAndTextsByGroup) {
    struct Case {
        Standard s;
        BasisStatus status;
        const char* what_starts;
    };
    const Case cases[] = {
        {Standard::IEC, BasisStatus::NotRecorded, "no per-room minimum recorded"},
        {Standard::BS7671, BasisStatus::Verbatim, "socket-outlets per room by room-size band"},
        {Standard::CYBS7671, BasisStatus::FamilyCited, "socket-outlets per room by room-size band"},
        {Standard::NEC, BasisStatus::NoNumericRule, "no per-room count: receptacle SPACING only"},
        {Standard::PEC, BasisStatus::Verbatim, "receptacles per room and per wall space"},
        {Standard::MANMC, BasisStatus::FamilyCited, "socket-outlets per room: bedroom 3"},
        {Standard::NFC15100, BasisStatus::Verbatim, "socket-outlets per room: bedroom 3"},
        {Standard::NBR5410, BasisStatus::Verbatim,
         "socket-outlets and lighting points per dwelling room, by room perimeter or a flat count"},
        {Standard::MS1936, BasisStatus::NoNumericRule, "no numeric per-room count"},
        {Standard::ZMZS791, BasisStatus::NoNumericRule, "no numeric minimum number"},
    };
    for (const Case& k : cases) {
        const MinPointsBasis b = min_points_basis(k.s);
        EXPECT_EQ(b.status, k.status) << standard_code(k.s);
        EXPECT_TRUE(b.what.starts_with(k.what_starts)) << standard_code(k.s) << ": " << b.what;
        EXPECT_EQ(b.standard_name, standard_name(k.s));
        EXPECT_TRUE(b.caption.starts_with(std::string(b.what) + " - "));
    }
    EXPECT_EQ(min_points_basis(Standard::IEC).caption,
              "no per-room minimum recorded for this standard - this app holds no verified per-room point rule for "
              "this country, so no number is printed for it and no other country's figures are borrowed");
    EXPECT_EQ(min_points_basis(Standard::CYBS7671).caption, min_points_basis(Standard::BS7671).caption);
}

BatteryAnswers all_ticked(bool other_building, std::uint8_t location = 0) {
    return {other_building, true, true, true, true, true, true, true, true, true, true, location};
}

constexpr const char* ISOLATOR =
    "Reg 551.7.2.1: a separate switch-disconnector isolating the battery from BOTH the array and the grid supply is "
    "required (batteries are generating sets, installed on the supply side of the protective devices)";

TEST(BatteryStorage, TheWorkedCases) {
    BatteryVerdict v = battery_failures(all_ticked(false));
    EXPECT_TRUE(v.pass);
    EXPECT_TRUE(v.message.starts_with("PASS: installation conforms to PAS 63100:2024 per Reg 570.6.7.203"));

    BatteryAnswers other = all_ticked(true);
    other.pas_63100 = false;
    other.smoke_detection = false;
    v = battery_failures(other);
    EXPECT_TRUE(v.pass);
    EXPECT_TRUE(v.message.starts_with("PASS: location and fire protection per the premises fire risk assessment"));

    const std::string loft =
        "FAIL: lofts are a prohibited location (Chapter 57, aligned with PAS 63100:2024). Relocate the installation "
        "to an acceptable location (garage, utility room with fire separation, dedicated plant room or external "
        "weatherproof enclosure) per Reg 570.6.7.203.";
    EXPECT_EQ(battery_failures(all_ticked(false, 3)).message, loft);
    BatteryAnswers none_ticked;
    none_ticked.location = 3;
    EXPECT_EQ(battery_failures(none_ticked).message, loft);

    v = battery_failures(BatteryAnswers{});
    EXPECT_FALSE(v.pass);
    EXPECT_TRUE(v.message.starts_with("FAIL: Reg 570.6.7.203: stationary secondary batteries in dwellings must be "
                                      "installed in accordance with PAS 63100:2024; smoke/heat detection"));
    EXPECT_TRUE(v.message.ends_with("; labelling must show nominal voltage, capacity, chemistry and isolation points "
                                    "(Chapter 57)"));

    other = all_ticked(true);
    other.isolator = false;
    EXPECT_EQ(battery_failures(other).message, std::string("FAIL: ") + ISOLATOR);
    // Another building whose fire risk assessment does not cover the battery
    // does not pass on the assessment's authority.
    other = all_ticked(true);
    other.fire_risk_assessment = false;
    v = battery_failures(other);
    EXPECT_FALSE(v.pass);
    EXPECT_EQ(v.message, "FAIL: Reg 570.6.7.203 (other buildings): the location and fire protection of the battery "
                         "must be covered by the premises fire risk assessment");
    other.fire_risk_assessment = true;
    EXPECT_TRUE(battery_failures(other).pass);
    // A dwelling's answer does not depend on it.
    BatteryAnswers dwelling = all_ticked(false);
    dwelling.fire_risk_assessment = false;
    EXPECT_TRUE(battery_failures(dwelling).pass);
    // Any location outside 3 to 6 counts as acceptable.
    EXPECT_TRUE(battery_failures(all_ticked(false, 7)).pass);
    for (std::uint8_t loc = 4; loc <= 6; ++loc) EXPECT_FALSE(battery_failures(all_ticked(false, loc)).pass);
}

}  // namespace
}  // namespace kova
