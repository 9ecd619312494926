// The EV charging page and the power, energy and lighting calculators,
// driven through the headless harness.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "power/ev_charging.hpp"
#include "support/harness.hpp"
#include "support/input.hpp"

namespace kova {
namespace {

std::vector<std::string> line_texts(const CardRecord& c) {
    std::vector<std::string> out;
    for (const auto& l : c.shown_lines) out.push_back(l.text);
    return out;
}

// ---- EV charging ----------------------------------------------------------

TEST(EvCharging, OutcomesOverSupplyExistingAndDemand) {
    struct Case {
        double supply, existing, count, icp;
        EvConnection outcome;
        const char* detail;
        double ib;
    };
    const Case cases[] = {
        {100, 60, 1, 32, EvConnection::Direct, "   Existing 60 A + EV 32.0 A = 92.0 A \u2264 100 A.", 32},
        {100, 60, 2, 32, EvConnection::Managed,
         "   Dynamic load management (IEC 61851-1 Annex A6 / 722.311.201): limit total EV current to 40.0 A \u2192 "
         "20.0 A per charge point (2 points).",
         40},
        {100, 100, 1, 32, EvConnection::Insufficient, "", 32},
        {100, 68, 1, 32, EvConnection::Direct, "   Existing 68 A + EV 32.0 A = 100.0 A \u2264 100 A.", 32},
        {100, 60, 1, 0, EvConnection::Awaiting, "", 0},
        // Existing demand above the supply: no false "≤ supply" line, whatever the demand.
        {100, 120, 1, 0, EvConnection::Insufficient, "", 0},
        {100, 120, 1, 32, EvConnection::Insufficient, "", 32},
    };
    for (const Case& k : cases) {
        EvInputs in;
        in.supply_a = k.supply;
        in.existing_a = k.existing;
        in.count = k.count;
        in.icp_a = k.icp;
        const EvResult r = ev_charging_result(in);
        EXPECT_EQ(r.connection, k.outcome) << k.existing << " " << k.icp;
        EXPECT_EQ(r.detail_line, k.detail) << k.existing << " " << k.icp;
        EXPECT_DOUBLE_EQ(r.ib, k.ib) << k.existing << " " << k.icp;
    }
    EXPECT_EQ(ev_point_count(2.5), 3);
    EXPECT_EQ(ev_point_count(0.4), 1);
}

class EvPage : public ::testing::Test {
protected:
    void SetUp() override {
        clear_widget_focus();
        app = fresh_app();
    }
    std::unique_ptr<App> app;
};

TEST_F(EvPage, DefaultsConnectDirectlyAndZeroIcpAwaits) {
    PageRun r = run_page(*app, Page::ev_charging);
    ASSERT_EQ(r.page_cards.size(), 1u);
    EXPECT_EQ(r.page_cards[0].title, "EV charging load summary");
    EXPECT_FALSE(r.page_cards[0].verdict_line);
    EXPECT_EQ(line_texts(r.page_cards[0])[0],
              "1-phase 100 A, existing 60 A, 1 \u00d7 32 A EV \u2192 headroom 40.0 A vs demand 32.0 A \u2192 direct "
              "connection.");
    EXPECT_FALSE(r.page_cards[0].shown_lines[2].met);  // the RCD caution stays in the fail colour

    app->widget_memory.set_number("ev_icp", 0);
    r = run_page(*app, Page::ev_charging);
    EXPECT_EQ(r.page_cards[0].headline, "Enter the rated current per charge point (Icp)");
    EXPECT_EQ(r.page_cards[0].verdict_line, "\u25CB  ");
    EXPECT_TRUE(r.page_cards[0].shown_lines.empty());
}

TEST_F(EvPage, CountFieldRoundsAndRefuses) {
    constexpr std::string_view area = "##central_panel/##page_scroll";
    app->page = Page::ev_charging;
    run_app_frames(*app, 2);
    struct Case {
        const char* typed;
        double stored;
    };
    for (const Case& k : {Case{"2.5", 3}, Case{"0.4", 3}, Case{"70", 3}, Case{"5", 5}, Case{"abc", 5}}) {
        run_frame_activating(*app, widget_id(area, {"##ev_n"}));
        run_frame_with_keys(*app, {KEY_BACKSPACE, KEY_BACKSPACE, KEY_BACKSPACE});
        run_frame_with_text(*app, k.typed);
        clear_widget_focus();
        run_app_frames(*app, 1);
        EXPECT_EQ(app->widget_memory.number("ev_n"), k.stored) << k.typed;
    }
    const std::vector<std::pair<double, const char*>> hints = {
        {40, "Type B MCB recommended (Ia = 5 \u00d7 In); Type C only if Zs is low enough."},
        {40.5, "Type B MCB recommended; above 40 A consider a MCCB/fuse \u2014 check I2 \u2264 1.45 \u00d7 Iz and "
               "adiabatic."},
        {0, "Enter a rated charge-point current first."}};
    for (const auto& [icp, hint] : hints) {
        EvInputs in;
        in.icp_a = icp;
        EXPECT_EQ(ev_charging_result(in).mcb_hint, hint) << icp;
    }
}

// ---- Power, energy, lighting ------------------------------------------------

TEST(BasicCalculators, PowerPageBothModesAndPhases) {
    clear_widget_focus();
    auto app = fresh_app();
    struct Case {
        std::uint8_t mode;
        bool three;
        const char* pf;
        const char* headline;
        std::vector<std::string> lines;
        bool met;
    };
    const Case cases[] = {
        {0, false, "0.9", "24.15 A", {"Required current at 230 V"}, true},
        {0, true, "0.9", "13.95 A", {"Required current at 230 V line-to-line"}, true},
        {1, false, "0.9", "3.31 kW", {"Power: 3312 W", "= 3.31 kW"}, true},
        {1, true, "0.9", "5.74 kW", {"Power: 5737 W", "= 5.74 kW"}, true},
        {0, false, "", "- A", {"Required current at 230 V"}, false},
        {0, false, "0", "- A", {"Required current at 230 V"}, false},
        {0, false, "0,9", "24.15 A", {"Required current at 230 V"}, true},
    };
    for (const Case& k : cases) {
        app->power_solve_mode = k.mode;
        app->power_three_phase = k.three;
        app->power_factor_text = k.pf;
        const PageRun r = run_page(*app, Page::power);
        const CardRecord& c = r.page_cards.at(0);
        EXPECT_EQ(c.headline, k.headline) << int(k.mode) << k.three << k.pf;
        EXPECT_EQ(line_texts(c), k.lines);
        EXPECT_EQ(c.shown_lines[0].met, k.met);
        EXPECT_EQ(r.input(k.three ? "Voltage (line-to-line)" : "Voltage"), "230 V");
    }
    // The cable pages' 3-phase flag is not the power page's.
    EXPECT_FALSE(app->three_phase);
    // The shared current is the country check pages' breaker rating.
    app->shared_breaker_text = "20";
    EXPECT_EQ(run_page(*app, Page::power).input("Current"), "20 A");
}

TEST(BasicCalculators, EnergyAndLighting) {
    clear_widget_focus();
    auto app = fresh_app();
    PageRun r = run_page(*app, Page::energy);
    EXPECT_EQ(r.page_cards[0].headline, "6/day");
    EXPECT_EQ(line_texts(r.page_cards[0]),
              (std::vector<std::string>{"Daily energy: 40 kWh", "Daily cost: 6", "Monthly estimate (30 d): 180"}));
    app->energy_rate_text = "";
    r = run_page(*app, Page::energy);
    EXPECT_EQ(r.page_cards[0].headline, "0/day");
    EXPECT_EQ(r.page_cards[0].lines.size(), 3u);

    struct Case {
        const char* lux;
        const char* area;
        const char* lumens;
        const char* headline;
        const char* verdict;
        std::vector<std::string> lines;
        bool achieved_met;
    };
    const Case cases[] = {
        {"500", "20", "3000", "4  fixtures", "\u2714  4 fixtures of 3000 lm achieve the target.",
         {"Total lumens required: 10000", "Achieved illuminance: 600 lux"}, true},
        {"500", "24", "3000", "4  fixtures", "\u2714  4 fixtures of 3000 lm achieve the target.",
         {"Total lumens required: 12000", "Achieved illuminance: 500 lux"}, true},
        {"500", "20", "0", "0  fixtures", "\u25CB  Enter illuminance, area and lumens/fixture.",
         {"Total lumens required: 10000", "Achieved illuminance: 0 lux"}, false},
        {"500", "20", "", "0  fixtures", "\u25CB  Enter illuminance, area and lumens/fixture.",
         {"Total lumens required: 10000", "Achieved illuminance: 0 lux"}, false},
        {"500", "0", "3000", "0  fixtures", "\u25CB  Enter illuminance, area and lumens/fixture.",
         {"Total lumens required: 0", "Achieved illuminance: 0 lux"}, true},
        {"abc", "20", "3000", "0  fixtures", "\u25CB  Enter illuminance, area and lumens/fixture.",
         {"Total lumens required: 0", "Achieved illuminance: 0 lux"}, true},
    };
    for (const Case& k : cases) {
        app->points_text = k.lux;
        app->area_text = k.area;
        app->lighting_lumens_text = k.lumens;
        const CardRecord c = run_page(*app, Page::lighting).page_cards.at(0);
        EXPECT_EQ(c.headline, k.headline) << k.lux << " " << k.area << " " << k.lumens;
        EXPECT_EQ(c.verdict_line, k.verdict) << k.lux << " " << k.area << " " << k.lumens;
        EXPECT_EQ(line_texts(c), k.lines);
        EXPECT_TRUE(c.shown_lines[0].met);
        EXPECT_EQ(c.shown_lines[1].met, k.achieved_met) << k.lumens;
    }
}

}  // namespace
}  // namespace kova
