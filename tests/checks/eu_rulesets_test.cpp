// The national rule-set pages of Germany, Italy, France, Spain and Russia,
// driven through the headless harness.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "checks/eu_rulesets.hpp"
#include "support/harness.hpp"

namespace kova {
namespace {

CardRecord card(const PageRun& run, std::string_view title) {
    const CardRecord* c = run.card(title);
    if (!c) throw std::logic_error("no card " + std::string(title));
    return *c;
}

bool has_line(const CardRecord& c, std::string_view line) {
    return std::find(c.lines.begin(), c.lines.end(), line) != c.lines.end();
}

// ---- Germany and Italy --------------------------------------------------------------

TEST(GermanyItaly, DefaultStateAndMissingDesignCurrent) {
    auto app = fresh_app();
    PageRun run = run_page(*app, Page::vde_check, 1);
    const CardRecord& c = card(run, "Overload coordination");
    EXPECT_EQ(c.headline, "IB 16 A <= In 16 A <= Iz 24 A");
    EXPECT_EQ(c.verdict_line, "✔  433.1 satisfied: B16 on 2.5 mm² (Iz 24 A).");
    EXPECT_TRUE(has_line(c, "IB <= In: design current within the breaker rating"));
    EXPECT_TRUE(has_line(c, "In <= Iz: breaker 16 A vs conductor ampacity 24 A (433.1)"));
    EXPECT_EQ(c.note, "DIN VDE 0100-430:2018-06 clause 433.1");
    EXPECT_EQ(run.input("Design current IB"), "16 A");
    EXPECT_EQ(card(run, "RCD result").verdict_line,
              "✔  Type A RCD matches the requirement for \"Socket outlets (2.5 mm²)\".");
    EXPECT_EQ(card(run, "Minimum copper sections (0100-523)").lines.size(), 3u);

    app->shared_breaker_text = "";
    run = run_page(*app, Page::vde_check, 1);
    EXPECT_EQ(card(run, "Overload coordination").headline, "IB ? A <= In 16 A <= Iz 24 A");
}

TEST(GermanyItaly, CoordinationFailuresAndDesignCurrentAboveIn) {
    auto app = fresh_app();
    app->vde_choice = 0;  // Lighting (1.5 mm²)
    app->vde_rating = 13;
    app->shared_breaker_text = "10";
    PageRun run = run_page(*app, Page::vde_check, 1);
    const CardRecord& c = card(run, "Overload coordination");
    EXPECT_EQ(c.headline, "Coordination fails (433.1)");
    EXPECT_EQ(c.verdict_line,
              "✖  B13 A fails on 1.5 mm² — exceeds the conventional 10 A rating for Lighting (1.5 mm²).");
    // The Iz line is drawn in the fail colour, so it is not recorded.
    EXPECT_FALSE(has_line(c, "In <= Iz: breaker 13 A vs conductor ampacity 17.5 A (433.1)"));
    EXPECT_EQ(c.lines.size(), 2u);

    // A design current above In turns only its own line to the fail colour.
    app->vde_choice = 1;
    app->vde_rating = 16;
    app->shared_breaker_text = "20";
    run = run_page(*app, Page::vde_check, 1);
    EXPECT_EQ(card(run, "Overload coordination").verdict_line, "✔  433.1 satisfied: B16 on 2.5 mm² (Iz 24 A).");
    EXPECT_EQ(card(run, "Overload coordination").headline, "IB 20 A <= In 16 A <= Iz 24 A");
    EXPECT_FALSE(has_line(card(run, "Overload coordination"), "IB <= In: design current within the breaker rating"));
    EXPECT_EQ(card(run, "Overload coordination").lines.size(), 2u);

    // The Iz reason (no tabulated row reaches it): Germany cites 433.1, Italy does not.
    const RcdTypeBranchRule thin{"thin", "A", 1.5, 20};
    EXPECT_EQ(vde_coordination_check(thin, 20).reason,
              "exceeds the method-C ampacity Iz 17.5 A of 1.5 mm² (433.1: In <= Iz)");
    EXPECT_EQ(cei_coordination_check(thin, 20).reason, "exceeds the method-C ampacity Iz 17.5 A of 1.5 mm² (In <= Iz)");
    EXPECT_TRUE(vde_coordination_check(thin, 17.5).passed);
    EXPECT_EQ(method_c_iz(2.5005), 24.0);
    EXPECT_EQ(method_c_iz(3.0), std::nullopt);
}

TEST(GermanyItaly, RcdTypeMustCoverTheCircuit) {
    struct Case {
        std::size_t row;
        std::string_view fitted;
        const char* verdict;
    } cases[] = {
        {1, "A", "✔  Type A RCD matches the requirement for \"Socket outlets (2.5 mm²)\"."},
        {1, "B", "✔  Type B RCD matches the requirement for \"Socket outlets (2.5 mm²)\"."},
        // A type-AC device does not detect the pulsating d.c. a type-A row is there for.
        {1, "AC", "✖  This circuit requires a type A RCD (pulsating d.c. load) — type AC is not sufficient."},
        {6, "A", "✖  This circuit requires a type B RCD (pulsating d.c. load) — type A is not sufficient."},
        {6, "AC", "✖  This circuit requires a type B RCD (pulsating d.c. load) — type AC is not sufficient."},
        {6, "B", "✔  Type B RCD matches the requirement for \"EV wallbox (Part 7-722)\"."},
    };
    for (const auto& c : cases) {
        auto app = fresh_app();
        app->vde_choice = c.row;
        app->vde_rcd_type = c.fitted;
        EXPECT_EQ(card(run_page(*app, Page::vde_check, 1), "RCD result").verdict_line, c.verdict) << c.fitted;
    }
    EXPECT_FALSE(rcd_type_covers("F", "A"));  // a type the selector does not offer covers nothing
    EXPECT_FALSE(rcd_type_covers("B", "X"));
}

TEST(GermanyItaly, ItalyCards) {
    auto app = fresh_app();
    const PageRun run = run_page(*app, Page::cei_check, 1);
    EXPECT_EQ(card(run, "Overload coordination").verdict_line, "✔  Coordination satisfied: C16 on 2.5 mm² (Iz 24 A).");
    EXPECT_EQ(card(run, "Overload coordination").note, "CEI 64-8 (IX ed.) Part 4/5: coordination IB <= In <= Iz");
    const CardRecord& supply = card(run, "Dwelling supply (Chapter 37)");
    EXPECT_EQ(supply.headline, std::nullopt);
    EXPECT_EQ(supply.lines,
              (std::vector<std::string>{
                  "Riser (montante): 6 mm² copper minimum, sized for at least 6 kW, ΔV <= 2%",
                  "Main breaker: 32 A for a 6 kW contract (25 A for 4.5 kW)",
                  "Meter more than 3 m from the panel: selective type-S 300 mA RCD at the base of the riser",
                  "Continuity of service: split the loads across at least 2 × 30 mA RCDs",
              }));
    EXPECT_EQ(card(run, "Minimum copper sections").lines,
              (std::vector<std::string>{"Fixed wiring (lighting etc.): 1.5 mm² copper minimum (Tab. 52E)",
                                        "Socket circuits: 2.5 mm² copper minimum (Guida CEI 64-61 practice)"}));
    ASSERT_EQ(run.page_cards.size(), 4u);
    EXPECT_EQ(run.page_cards[2].title, "Dwelling supply (Chapter 37)");
}

// ---- France -----------------------------------------------------------------------------

TEST(France, DefaultStateAndFuseHeatingRows) {
    auto app = fresh_app();
    PageRun run = run_page(*app, Page::nfc_dwelling, 1);
    // No breaker-or-fuse choice for the circuit: 16 A is judged as a breaker.
    const CardRecord& circuit = card(run, "Circuit result");
    EXPECT_EQ(circuit.headline, "Max 16 A");
    EXPECT_EQ(circuit.verdict_line,
              "✔  16 A device on 1.5 mm² for \"Lighting / shutters / controlled sockets\". Within the Tableau 771F "
              "maximum (16 A).");
    EXPECT_EQ(circuit.lines[0], "Tableau 771F: 1.5 mm² -> breaker max 16 A, fuse max 10 A");
    EXPECT_EQ(card(run, "Differential protection").headline, "2 × 40 A type AC + 1 × 40 A type A");
    EXPECT_EQ(card(run, "Heating result").headline, "—");
    EXPECT_EQ(card(run, "Heating result").verdict_line,
              "○  Device rating not tabulated (771B: 10/20/25/32 A; 771C: 10/16/20/25 A).");
    EXPECT_EQ(card(run, "Dwelling minimums").lines[2],
              "Lighting: max 8 points per circuit; at least 2 lighting circuits above 35 m² (771.314.2.3)");

    app->nfc_heating_protection = NFC_PROTECTION_FUSE;
    run = run_page(*app, Page::nfc_dwelling, 1);
    EXPECT_EQ(card(run, "Heating result").headline, "Max 3500 W");
    EXPECT_EQ(card(run, "Heating result").verdict_line,
              "○  Section from Tableau 771F applies; 230 V column, 16 A device.");
    // The choice lasts across page visits.
    run_page(*app, Page::rebt_check, 1);
    EXPECT_EQ(app->nfc_heating_protection, NFC_PROTECTION_FUSE);

    // The heating lookup reads the typed text strictly: no blank, no decimal comma.
    for (const char* typed : {" 16", "16,0"}) {
        app->shared_breaker_text = typed;
        EXPECT_EQ(card(run_page(*app, Page::nfc_dwelling, 1), "Heating result").headline, "—") << typed;
    }
}

TEST(France, CircuitVerdicts) {
    struct Case {
        std::size_t row;
        const char* rating;
        const char* headline;
        const char* verdict;
    } cases[] = {
        {1, "10", "Max 2 A",
         "✖  10 A device on 1.5 mm² for \"VMC (ventilation)\". Exceeds the 2 A breaker maximum — use 1.5 mm² or a "
         "smaller device."},
        {7, "32", "Max 32 A",
         "✔  32 A device on 6 mm² for \"Cooker / hob (single-phase)\". Within the Tableau 771F maximum (32 A)."},
        // Above the row's fuse maximum but within the breaker maximum: a breaker, so a pass.
        {4, "20", "Max 20 A",
         "✔  20 A device on 2.5 mm² for \"Sockets 16 A (8 sockets max)\". Within the Tableau 771F maximum (20 A)."},
        // Zero or less is no rating.
        {0, "0", "Max 16 A", "○  Enter the protective-device rating to check the circuit."},
        {0, "-3", "Max 16 A", "○  Enter the protective-device rating to check the circuit."},
        {0, "", "Max 16 A", "○  Enter the protective-device rating to check the circuit."},
        {40, "32", "Max 32 A",
         "✔  32 A device on 6 mm² for \"Other circuits (incl. board)\". Within the Tableau 771F maximum (32 A)."},
    };
    for (const auto& c : cases) {
        auto app = fresh_app();
        app->nfc_choice = c.row;
        app->shared_breaker_text = c.rating;
        const CardRecord circuit = card(run_page(*app, Page::nfc_dwelling, 1), "Circuit result");
        EXPECT_EQ(circuit.headline, c.headline) << c.row << " " << c.rating;
        EXPECT_EQ(circuit.verdict_line, c.verdict) << c.row << " " << c.rating;
    }
    auto app = fresh_app();
    app->nfc_choice = 1;
    EXPECT_EQ(card(run_page(*app, Page::nfc_dwelling, 1), "Circuit result").lines[0],
              "Tableau 771F: 1.5 mm² -> breaker max 2 A, fuse not permitted");
}

TEST(France, AreaAndVoltageColumns) {
    struct AreaCase {
        const char* area;
        const char* headline;
        bool suffix;
    } areas[] = {
        {"35", "1 × 25 A type AC + 1 × 40 A type A", false},
        {"35.5", "2 × 40 A type AC + 1 × 40 A type A", true},
        {"100", "2 × 40 A type AC + 1 × 40 A type A", true},
        {"140", "3 × 40 A type AC + 1 × 40 A type A", true},
        {"", "Enter the floor area", false},
    };
    for (const auto& a : areas) {
        auto app = fresh_app();
        app->nfc_area_text = a.area;
        const PageRun run = run_page(*app, Page::nfc_dwelling, 1);
        EXPECT_EQ(card(run, "Differential protection").headline, a.headline) << a.area;
        EXPECT_EQ(card(run, "Dwelling minimums").lines[2].find("lighting circuits above") != std::string::npos,
                  a.suffix)
            << a.area;
    }
    auto app = fresh_app();
    app->shared_breaker_text = "20";
    app->voltage_text = "400";
    PageRun run = run_page(*app, Page::nfc_dwelling, 1);
    EXPECT_EQ(card(run, "Heating result").headline, "Max 8000 W");
    EXPECT_EQ(card(run, "Heating result").verdict_line,
              "○  Section from Tableau 771F applies; 400 V column, 20 A device.");
    app->voltage_text = "315";
    EXPECT_EQ(card(run_page(*app, Page::nfc_dwelling, 1), "Heating result").headline, "Max 4500 W");
    app->voltage_text = "abc";  // taken as 230 V
    EXPECT_EQ(card(run_page(*app, Page::nfc_dwelling, 1), "Heating result").headline, "Max 4500 W");
}

// ---- Spain ------------------------------------------------------------------------------

TEST(Spain, CircuitVerdicts) {
    struct Case {
        std::size_t row;
        const char* breaker;
        const char* points;
        const char* headline;
        const char* verdict;
    } cases[] = {
        {1, "16", "500", "Fail — too many points",
         "✖  More than 20 points of utilisation: add another circuit of this type (ITC-BT-25 2.3)."},
        {0, "10", "30", "Pass — 10 A on 1.5 mm²", "✔  Within Tabla 1: breaker <= 10 A, points <= 30."},
        {0, "10", "31", "Fail — too many points",
         "✖  More than 30 points of utilisation: add another circuit of this type (ITC-BT-25 2.3)."},
        {0, "16", "31", "Fail — breaker too large",
         "✖  16 A exceeds the Tabla 1 rating 10 A for this circuit — lower the breaker or re-spec the circuit."},
        {1, "16", "20.9", "Pass — 16 A on 2.5 mm²", "✔  Within Tabla 1: breaker <= 16 A, points <= 20."},
        {1, "16", "", "Pass — 16 A on 2.5 mm²", "✔  Within Tabla 1: breaker <= 16 A, points <= 20."},
        {1, "0", "", "Awaiting point count", "○  Enter the number of points of utilisation."},
        {1, "0", "5", "Awaiting breaker rating", "○  Enter the breaker rating to check the circuit."},
        {1, "", "", "Awaiting breaker rating", "○  Enter the breaker rating to check the circuit."},
    };
    for (const auto& c : cases) {
        auto app = fresh_app();
        app->rebt_circuit_idx = c.row;
        app->shared_breaker_text = c.breaker;
        app->points_text = c.points;
        const CardRecord r = card(run_page(*app, Page::rebt_check, 1), "Circuit result");
        EXPECT_EQ(r.headline, c.headline) << c.breaker << "/" << c.points;
        EXPECT_EQ(r.verdict_line, c.verdict) << c.breaker << "/" << c.points;
    }
}

TEST(Spain, RoomMinimums) {
    struct Case {
        const char* area;
        const char* length;
        const char* headline;
        std::vector<std::string> lines;
    } cases[] = {
        {"18",
         "5",
         "3 sockets, 2 light points",
         {"Minimum 16 A sockets: 3 (at least 3, +1 per 6 m²)", "Light points: 2 (1 up to 10 m², 2 above)",
          "Corridor sockets: 1 (1 up to 5 m, 2 above)",
          "Kitchen worktop (C5): at least 2 sockets above the counter, outside 0.5 m of sink/hob"}},
        {"19", "5.1", "4 sockets, 2 light points", {}},
        {"10", "", "3 sockets, 1 light points", {}},
        {"",
         "20",
         "Corridor: 2 sockets",
         {"Corridor sockets: 2 (1 up to 5 m, 2 above)",
          "Kitchen worktop (C5): at least 2 sockets above the counter, outside 0.5 m of sink/hob"}},
        {"",
         "",
         "Enter room area / corridor length",
         {"Kitchen worktop (C5): at least 2 sockets above the counter, outside 0.5 m of sink/hob"}},
    };
    for (const auto& c : cases) {
        auto app = fresh_app();
        app->area_text = c.area;
        app->length_text = c.length;
        const CardRecord r = card(run_page(*app, Page::rebt_check, 1), "Room result");
        EXPECT_EQ(r.headline, c.headline);
        if (!c.lines.empty()) EXPECT_EQ(r.lines, c.lines);
    }
}

// ---- Russia -----------------------------------------------------------------------------

TEST(Russia, DefaultStateAndUzoRule) {
    auto app = fresh_app();
    PageRun run = run_page(*app, Page::pue_check, 1);
    EXPECT_EQ(card(run, "Circuit result").headline, "Pass — 16 A on 2.5 mm²");
    EXPECT_EQ(card(run, "Circuit result").verdict_line, "✔  Coordination OK and УЗО fitted.");
    EXPECT_TRUE(has_line(card(run, "Circuit result"), "УЗО <= 30 mA required: true (7.1.79 — socket group lines)"));
    EXPECT_EQ(card(run, "Leakage result").headline, "OK — 6.6 mA of 10 mA");
    EXPECT_TRUE(has_line(card(run, "Leakage result"), "Estimated leakage: 6.6 mA"));
    EXPECT_TRUE(has_line(card(run, "Leakage result"), "Budget on a 30 mA УЗО: 10 mA"));

    app->pue_rcd_fitted = false;
    EXPECT_EQ(card(run_page(*app, Page::pue_check, 1), "Circuit result").headline, "Fail — УЗО missing");

    app->pue_circuit_idx = 0;  // lighting: no УЗО duty
    app->shared_breaker_text = "10";
    run = run_page(*app, Page::pue_check, 1);
    EXPECT_EQ(card(run, "Circuit result").verdict_line, "✔  Coordination OK and УЗО not generally required (7.1.79).");
    // The duty line shows in the fail colour on this row, so it is not recorded.
    EXPECT_EQ(card(run, "Circuit result").lines.size(), 1u);

    app->pue_circuit_idx = 1;
    app->shared_breaker_text = "20";
    EXPECT_EQ(card(run_page(*app, Page::pue_check, 1), "Circuit result").headline, "Fail — breaker too large");
}

TEST(Russia, LeakageBudget) {
    struct Case {
        const char* breaker;
        const char* length;
        const char* headline;
    } cases[] = {
        {"25", "0", "OK — 10 mA of 10 mA"},
        {"16", "400", "Excess — 10.4 mA > 10 mA"},
        {"16", "", "Enter breaker + length"},
        {"", "20", "Enter breaker + length"},
        {"0", "20", "Enter breaker + length"},
        // A negative length is no cable run, not a smaller leakage.
        {"16", "-100", "Enter breaker + length"},
    };
    for (const auto& c : cases) {
        auto app = fresh_app();
        app->shared_breaker_text = c.breaker;
        app->length_text = c.length;
        EXPECT_EQ(card(run_page(*app, Page::pue_check, 1), "Leakage result").headline, c.headline)
            << c.breaker << "/" << c.length;
    }
}

}  // namespace
}  // namespace kova
