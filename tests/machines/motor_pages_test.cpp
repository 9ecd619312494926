// The motor full-load current, IEC motor current and overload-relay pages:
// the worked values, the mended rows and bands, and bad input.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/registries.hpp"
#include "machines/iec_motor.hpp"
#include "machines/machine_test_support.hpp"
#include "machines/motor_fla.hpp"
#include "machines/motor_olr.hpp"

namespace kova {
namespace {

// ---- Motor Full-Load Current -------------------------------------------------

TEST(MotorHp, ParsesWholeDecimalFractionAndMixedNumbers) {
    struct Case {
        const char* text;
        std::optional<double> hp;
    };
    const std::vector<Case> cases = {
        {"5", 5.0},      {"1-1/2", 1.5},   {"2-1/4", 2.25},      {"1 - 1/2", 1.5}, {"3/4", 0.75},
        {"0.75", 0.75},  {"0,75", 0.75},   {" 10 ", 10.0},       {"-1", {}},       {"1/0", {}},
        {"1/2/3", {}},   {"", {}},         {"abc", {}},          {"1e400", {}},    {"nan", {}},
        {"1/1e-310", {}}, {"1-", {}},
    };
    for (const Case& c : cases) {
        const auto hp = parse_hp(c.text);
        ASSERT_EQ(hp.has_value(), c.hp.has_value()) << c.text;
        if (hp) {
            EXPECT_DOUBLE_EQ(*hp, *c.hp) << c.text;
        }
    }
}

TEST_F(MachinePages, MotorFirstVisitNec) {
    const PageRun r = run(Page::motor);
    ASSERT_EQ(r.page_cards.size(), 1u);
    const CardRecord& c = r.page_cards[0];
    EXPECT_EQ(c.title, "Result");
    EXPECT_EQ(c.headline, "15.2 A  full-load");
    EXPECT_EQ(c.lines, (std::vector<std::string>{"Full-load current: 15.2 A", "Overload setting (125% FLA): 19 A",
                                                 "SCP / ground-fault (250% FLA): 38 A", "Suggested breaker: 40 A"}));
    EXPECT_EQ(c.note, "NEC 430.250");
    EXPECT_FALSE(c.verdict_line);
    EXPECT_EQ(r.input("Horsepower"), "5 hp");
    ASSERT_TRUE(r.doc);
}

TEST_F(MachinePages, MotorTableLookupsLaddersAndCitations) {
    struct Case {
        const char* hp;
        double volts;
        Standard standard;
        std::optional<std::string> fla;  // the first line's value; none: no entry
        std::string breaker;
        std::string citation;
    };
    const std::vector<Case> cases = {
        {"3", 460, Standard::NEC, "4.8", "15", "NEC 430.250"},
        {"3", 460, Standard::BS7671, "4.8", "16", "NEC 430.250"},
        {"7.5", 230, Standard::NEC, "22", "60", "NEC 430.250"},
        {"7.5", 230, Standard::BS7671, "22", "63", "NEC 430.250"},
        {"2", 115, Standard::NEC, "24", "60", "NEC 430.248 (115 V, single-phase)"},
        {"1-1/2", 200, Standard::NEC, "6.9", "20", "NEC 430.250"},
        {"0,75", 230, Standard::NEC, "3.2", "10", "NEC 430.250"},
        // The 230 V rows below 1/2 hp are single-phase motors of Table 430.248 (2023: 2.9 A and 3.6 A).
        {"1/4", 230, Standard::NEC, "2.9", "10", "NEC 430.248 (230 V, single-phase)"},
        {"0.33", 230, Standard::NEC, "3.6", "10", "NEC 430.248 (230 V, single-phase)"},
        // SANS: the nameplate citation names the table the row came from; the IEC ladder.
        {"2", 115, Standard::SANS10142, "24", "63", "NEC 430.248 (nameplate for SANS)"},
        {"5", 230, Standard::SANS10142, "15.2", "40", "NEC 430.250 (nameplate for SANS)"},
        // No NEC table prints 1/4 or 1/3 hp at 460 or 575 V.
        {"1/4", 460, Standard::NEC, {}, "", ""},
        {"0.33", 460, Standard::NEC, {}, "", ""},
        {"1/3", 575, Standard::NEC, {}, "", ""},
        {"0.3", 460, Standard::NEC, {}, "", ""},
        {"1/6", 230, Standard::NEC, {}, "", ""},
        {"15", 460, Standard::NEC, {}, "", ""},
        {"3", 115, Standard::NEC, {}, "", ""},
    };
    for (const Case& k : cases) {
        app->motor_hp_text = k.hp;
        app->motor_voltage = k.volts;
        set_standard(*app, k.standard);
        const PageRun r = run(Page::motor);
        const std::string ctx = std::string(k.hp) + " hp " + std::to_string(k.volts);
        if (!k.fla) {
            EXPECT_TRUE(r.page_cards.empty()) << ctx;
            continue;
        }
        ASSERT_EQ(r.page_cards.size(), 1u) << ctx;
        const CardRecord& c = r.page_cards[0];
        EXPECT_EQ(c.lines[0], "Full-load current: " + *k.fla + " A") << ctx;
        EXPECT_EQ(c.lines[3], "Suggested breaker: " + k.breaker + " A") << ctx;
        EXPECT_EQ(c.note, k.citation) << ctx;
    }
}

TEST_F(MachinePages, MotorSubtitleFollowsSans) {
    EXPECT_NE(motor_fla_subtitle(Standard::SANS10142).find("use the motor nameplate FLA"), std::string::npos);
    EXPECT_EQ(motor_fla_subtitle(Standard::NEC),
              "NEC 430.250 full-load current, then 125% overload and 250% short-circuit protection.");
}

TEST_F(MachinePages, MotorTextThatIsNoHorsepowerShowsNoCard) {
    std::vector<std::string> bad(NOT_NUMBERS.begin(), NOT_NUMBERS.end());
    for (const char* s : {"", "-1", "0", "1/0", "-1/2"}) bad.emplace_back(s);
    for (const std::string& text : bad) {
        app->motor_hp_text = text;
        const PageRun r = run(Page::motor);
        EXPECT_TRUE(r.page_cards.empty()) << text.substr(0, 20);
        EXPECT_TRUE(r.input("Horsepower")) << text.substr(0, 20);
    }
}

// ---- IEC Motor Current ---------------------------------------------------------

TEST(IecMotor, CurrentDeviceAndCable) {
    struct Case {
        double kw, volts, cos, eff;
        bool three;
        double amps, scpd;
        std::optional<std::pair<double, double>> cable;
    };
    const std::vector<Case> cases = {
        {4, 400, 0.8, 0.92, true, 7.84, 10, std::make_pair(1.5, 14.0)},
        {2.2, 230, 0.8, 0.82, false, 14.58, 20, std::make_pair(2.5, 18.5)},
        // IEC 60364-5-52:2009 Table B.52.2, method A2: 95 mm² carries 167 A.
        {90, 400, 0.87, 0.94, true, 158.85, 200, std::make_pair(95.0, 167.0)},
        {110, 400, 0.87, 0.94, true, 194.14, 250, std::nullopt},
        {315, 400, 0.87, 0.94, true, 555.96, 630, std::nullopt},
    };
    for (const Case& c : cases) {
        const double i = iec_motor_current(c.kw, c.volts, c.cos, c.eff, c.three);
        EXPECT_NEAR(i, c.amps, 0.005) << c.kw;
        EXPECT_EQ(iec_scpd(i).rating, c.scpd) << c.kw;
        EXPECT_EQ(iec_cable_for_current(i), c.cable) << c.kw;
    }
    EXPECT_EQ(iec_scpd(600).rating, 0.0);  // 660 A is above the 630 A frame
    EXPECT_NE(iec_scpd(600).device.find("Above the largest preset frame"), std::string::npos);
    EXPECT_NE(iec_scpd(158.85).device.find("MCCB"), std::string::npos);
    EXPECT_EQ(iec_motor_current(4, 400, 0.0, 0.92, true), 0.0);
    EXPECT_EQ(iec_motor_current(0, 400, 0.8, 0.92, true), 0.0);
    EXPECT_EQ(iec_motor_current(1e306, 400, 0.8, 0.92, true), 0.0);  // overflow is no current
    EXPECT_EQ(typical_for_kw(0.75).cos_phi, 0.72);
    EXPECT_EQ(typical_for_kw(0.76).cos_phi, 0.78);
    EXPECT_EQ(typical_for_kw(45).efficiency, 0.93);
    EXPECT_EQ(typical_for_kw(90).efficiency, 0.94);
}

TEST_F(MachinePages, IecMotorFirstFrameAndSinglePhasePreset) {
    PageRun r = run(Page::iec_motor);
    ASSERT_EQ(r.page_cards.size(), 1u);
    EXPECT_EQ(r.page_cards[0].title, "Motor protection summary");
    EXPECT_EQ(r.page_cards[0].lines[0], "FLA 7.84 A \u2014 overload set 8.24\u20139.41 A (IEC 60204-1 / 60947-4-1).");
    EXPECT_EQ(r.page_cards[0].lines[1],
              "SCPD: 10 A D-curve MCB (IEC 60898-1: magnetic trip 10\u201320\u00d7In) for DOL starting (IEC 60898-1).");
    EXPECT_EQ(r.page_cards[0].shown_lines[2].met, false);
    EXPECT_TRUE(r.page_inputs.empty());

    // Clicking "1-phase (230 V)", then the 2.2 kW preset.
    app->page = Page::iec_motor;
    run_app_frames(*app, 1);
    run_frame_activating(*app, widget_id(PAGE_AREA, {"iem_system", 0, "1-phase (230 V)"}));
    run_frame_activating(*app, widget_id(PAGE_AREA, {0, 6, "2.2 kW"}));  // the first preset row
    EXPECT_EQ(app->widget_memory.index("iem_kw"), 6u);
    EXPECT_EQ(app->widget_memory.number("iem_volts"), 230.0);
    EXPECT_EQ(app->widget_memory.number("iem_cos"), 0.8);
    EXPECT_EQ(app->widget_memory.number("iem_eff"), 0.82);
    r = run(Page::iec_motor);
    ASSERT_EQ(r.page_cards.size(), 1u);
    EXPECT_EQ(r.page_cards[0].lines[0], "FLA 14.58 A \u2014 overload set 15.31\u201317.50 A (IEC 60204-1 / 60947-4-1).");
    EXPECT_TRUE(r.page_cards[0].lines[1].starts_with("SCPD: 20 A D-curve MCB"));
}

TEST_F(MachinePages, IecMotorZeroOutputOrPowerFactorHidesTheCard) {
    app->widget_memory.set_number("iem_cos", 0.0);
    EXPECT_TRUE(run(Page::iec_motor).page_cards.empty());
    app->widget_memory.set_number("iem_cos", 0.8);
    app->widget_memory.set_number("iem_kw_free", 0.0);
    EXPECT_TRUE(run(Page::iec_motor).page_cards.empty());
}

TEST_F(MachinePages, IecMotorTextThatIsNoNumberSpringsBackAndComputesNothingMeanwhile) {
    app->page = Page::iec_motor;
    run_app_frames(*app, 1);
    for (std::string_view bad : {"0,9", "abc", "1.5", "-0.2", "1e400"}) {
        run_frame_activating(*app, widget_id(PAGE_AREA, {"##iem_cos"}));
        run_frame_with_keys(*app, {'A'}, {.ctrl = true});
        run_frame_with_text(*app, bad);
        EXPECT_EQ(app->widget_memory.number("iem_cos"), 0.8) << bad;
        EXPECT_TRUE(page_cards().empty()) << bad;  // the frame that shows the typed text computes nothing
        clear_widget_focus();
        run_app_frames(*app, 2);
        EXPECT_EQ(app->widget_memory.text("iem_cos#text"), "0.80") << bad;
    }
    EXPECT_EQ(run(Page::iec_motor).page_cards.size(), 1u);
}

// ---- Motor OLR & Starter ------------------------------------------------------

TEST_F(MachinePages, OlrIecDolCurveC) {
    set_standard(*app, Standard::IEC);
    set("molr_fla", "10");
    const PageRun r = run(Page::motor_olr);
    ASSERT_EQ(r.page_cards.size(), 3u);
    const CardRecord& olr = r.page_cards[0];
    EXPECT_EQ(olr.headline, "10.50 \u2013 12.00 A");
    EXPECT_EQ(verdict_of(olr), "\u2714  OK \u2014 set the OLR between 10.50 A and 12.00 A (1.20 \u00d7 FLA cap for this "
                               "standard; the relay must hold FLA and trip on overload).");
    EXPECT_EQ(olr.lines[0], "IEC 60947-4-1 \u2014 1.05 \u00d7 Ir no trip, 1.20 \u00d7 Ir trip within 2 h \u2014 cap 120 % "
                            "\u00d7 FLA = 12.00 A");
    EXPECT_EQ(olr.note, "IEC 60364-4-43 cl 433.1 + IEC 60947-4-1");
    const CardRecord& start = r.page_cards[1];
    EXPECT_EQ(start.headline, "60 \u2013 80 A");
    EXPECT_EQ(start.lines[1], "Worst case used for protection: 8 \u00d7 FLA = 80 A");
    // A C curve may trip from 5 × In: 80 A of inrush needs In ≥ 16 A.
    const CardRecord& brk = r.page_cards[2];
    EXPECT_EQ(brk.headline, "In \u2265 16.00 A (C curve)");
    EXPECT_EQ(brk.lines[0], "Magnetic pickup band for C: 5\u201310 \u00d7 In (IEC 60898-1) \u2014 it may trip anywhere in "
                            "the band, so need 5 \u00d7 In \u2265 80 A");
    EXPECT_NE(verdict_of(brk).find("at least 16.00 A"), std::string::npos);
}

TEST_F(MachinePages, OlrMultipleByFamily) {
    struct Case {
        Standard standard;
        const char* sf;
        const char* rise;
        std::uint64_t small;
        std::string band, m, cap;
    };
    const std::vector<Case> cases = {
        {Standard::NEC, "1.0", "60", 0, "10.50 \u2013 11.50 A", "1.15", "114.99999999999999"},
        {Standard::NEC, "1.15", "60", 0, "10.50 \u2013 12.50 A", "1.25", "125"},
        {Standard::NEC, "1.0", "40", 0, "10.50 \u2013 12.50 A", "1.25", "125"},
        {Standard::NEC, "", "", 1, "10.50 \u2013 13.00 A", "1.30", "130"},
        {Standard::BS7671, "", "", 1, "10.50 \u2013 12.00 A", "1.20", "120"},  // the small-motor choice is NEC's only
        {Standard::ASNZS3000, "", "", 0, "10.50 \u2013 12.00 A", "1.20", "120"},
    };
    for (const Case& k : cases) {
        set_standard(*app, k.standard);
        set("molr_fla", "10");
        set("molr_sf", k.sf);
        set("molr_rise", k.rise);
        pick("molr_small", k.small);
        const PageRun r = run(Page::motor_olr);
        ASSERT_EQ(r.page_cards.size(), 3u) << k.band;
        EXPECT_EQ(r.page_cards[0].headline, k.band);
        EXPECT_NE(verdict_of(r.page_cards[0]).find("(" + k.m + " \u00d7 FLA cap"), std::string::npos) << k.m;
        EXPECT_NE(r.page_cards[0].lines[0].find("cap " + k.cap + " % \u00d7 FLA"), std::string::npos) << k.cap;
    }
    set_standard(*app, Standard::NEC);
    pick("molr_small", 1);
    EXPECT_TRUE(run(Page::motor_olr).page_cards[0].lines[0].starts_with("NEC 430.32(A)(2)/(C) \u2014 130 % of FLA"));
}

TEST_F(MachinePages, OlrStarDeltaCurveBAndBasisLines) {
    set_standard(*app, Standard::SANS10142);
    set("molr_fla", "3.3");
    pick("molr_starter", 1);
    pick("molr_curve", 0);
    const PageRun r = run(Page::motor_olr);
    ASSERT_EQ(r.page_cards.size(), 3u);
    EXPECT_EQ(r.page_cards[1].headline, "6.6 \u2013 9.899999999999999 A");
    EXPECT_EQ(r.page_cards[2].headline, "In \u2265 3.30 A (B curve)");
    EXPECT_EQ(r.page_cards[0].note, "SANS 10142-1 (IEC 60364-based) + IEC 60947-4-1");
    EXPECT_EQ(olr_basis_line(Standard::BS7671, profile_for_standard(Standard::BS7671), "English"),
              "Standard basis: BS 7671:2018+A4:2026 Reg 433.1.1 + BS EN 60947-4-1 \u2014 United Kingdom \u2014 230 V / 50 Hz");
}

TEST_F(MachinePages, OlrIncompleteInputAwaits) {
    struct Case {
        Standard standard;
        const char* fla;
        const char* sf;
        const char* rise;
        const char* headline;
    };
    const std::string vals =
        "Enter the full-load current (A), service factor and temperature rise (\u00b0C) to size the overload.";
    const std::string fla = "Enter the motor full-load current (A) to size the overload.";
    const std::vector<Case> cases = {
        {Standard::NEC, "10", "1.0", "", vals.c_str()},    {Standard::NEC, "10", "0", "60", vals.c_str()},
        {Standard::NEC, "", "1.0", "60", vals.c_str()},    {Standard::BS7671, "abc", "", "", fla.c_str()},
        {Standard::IEC, "0", "", "", fla.c_str()},          {Standard::IEC, "-1", "", "", fla.c_str()},
        {Standard::IEC, "1e400", "", "", fla.c_str()},      {Standard::IEC, "10,5", "", "", fla.c_str()},
        {Standard::IEC, "nan", "", "", fla.c_str()},        {Standard::NEC, "10", "inf", "60", vals.c_str()},
    };
    for (const Case& k : cases) {
        set_standard(*app, k.standard);
        set("molr_fla", k.fla);
        set("molr_sf", k.sf);
        set("molr_rise", k.rise);
        const PageRun r = run(Page::motor_olr);
        ASSERT_EQ(r.page_cards.size(), 1u) << k.fla;
        EXPECT_EQ(r.page_cards[0].title, "Overload & starter result");
        EXPECT_EQ(r.page_cards[0].headline, k.headline) << k.fla;
        EXPECT_EQ(verdict_of(r.page_cards[0]), "\u25CB  ");
        EXPECT_TRUE(r.page_cards[0].lines.empty());
        EXPECT_EQ(r.page_cards[0].note, "IEC 60947-4-1, NEC 430.32");
    }
    set("molr_fla", std::string(10000, '9') + "x");
    expect_no_nan_or_inf(run(Page::motor_olr));
}

}  // namespace
}  // namespace kova
