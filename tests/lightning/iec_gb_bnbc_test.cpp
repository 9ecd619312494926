// The three methods the lightning page calculates itself: the IEC 62305-2
// assessment, the GB 50057 classification and the BNBC index screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "core/app.hpp"
#include "lightning/bnbc.hpp"
#include "lightning/gb50057.hpp"
#include "lightning/iec_risk.hpp"
#include "lightning/lightning_text.hpp"
#include "support/harness.hpp"
#include "ui/shell/appearance.hpp"

namespace kova {
namespace {

std::unique_ptr<App> app_under(Standard s, std::initializer_list<std::pair<std::string_view, std::string_view>> texts) {
    auto app = fresh_app();
    app->standard = s;
    for (const auto& [id, text] : texts) app->widget_memory.set_text(id, std::string(text));
    return app;
}

std::string verdict_text(const CableCard& c) { return c.verdict ? c.verdict->second : ""; }

std::size_t notes_shown(App& app) {
    std::vector<std::string> shown;
    set_shown_text_sink(&shown);
    run_page(app, Page::lps_risk);
    set_shown_text_sink(nullptr);
    return static_cast<std::size_t>(std::count(shown.begin(), shown.end(), std::string("Enter a number")));
}

// ---- IEC 62305-2 ----

TEST(IecRisk, TwentyByFifteenByTenWithTheDefaults) {
    auto app = app_under(Standard::IEC, {{"lps_l", "20"}, {"lps_w", "15"}, {"lps_h", "10"}});
    const PageRun run = run_page(*app, Page::lps_risk);
    ASSERT_EQ(run.page_cards.size(), 2u);
    const CardRecord& c = run.page_cards[0];
    EXPECT_EQ(c.title, "Lightning risk verdict");
    EXPECT_EQ(*c.headline, "N_D/N_T = 522.7  →  LPS class II required");
    EXPECT_EQ(*c.verdict_line,
              "✖  Lightning protection REQUIRED — install an external LPS class II (IEC 62305-2 Table 4: N_D = 0.052 > "
              "N_T = 1.00e-4).");
    ASSERT_EQ(c.shown_lines.size(), 4u);
    EXPECT_EQ(c.shown_lines[0].text, "Collection area A_D (eq. A.2): 5227.4 m²  ");
    EXPECT_EQ(c.shown_lines[1].text, "Expected dangerous events N_D = N_G·A_D·C_D·10⁻⁶: 0.052 /yr  ");
    EXPECT_EQ(c.shown_lines[2].text, "Tolerable risk N_T (Table 4): 1.00e-4 /yr  ");
    EXPECT_EQ(c.shown_lines[3].text, "Risk ratio N_D / N_T: 522.7  (N_G = 10, C_D = 1.00)");
    EXPECT_FALSE(c.shown_lines[3].met);
    EXPECT_EQ(*c.note, "IEC 62305-2:2010 eq. (A.2)/(A.4) · Table A.1 · Table 4");
    EXPECT_EQ(run.input("Building length L (m):"), "20");
    EXPECT_EQ(run.input("Structure type (tolerable risk N_T)"), "Dwelling / office / school");
    EXPECT_EQ(run.input("Relative location (factor C_D, Table A.1)"), "Isolated, flat terrain (C_D = 1.00)");
    EXPECT_EQ(run.input("Protection measures (reduce the risk components)"), "No LPS");
    // The full eq. (A.2) against the standard's own figure: 300 + 60·35 + π·900.
    EXPECT_NEAR(iec_collection_area(20, 15, 10), 2400.0 + 900.0 * std::numbers::pi, 1e-9);
    // The note under the components cites the equation, and no longer calls the area simplified.
    const std::string note = iec_area_note("English");
    EXPECT_NE(note.find("eq. (A.2)"), std::string::npos);
    EXPECT_EQ(note.find("simplified"), std::string::npos);
}

TEST(IecRisk, ClassFromTheRatioAndTheTolerableBoundary) {
    struct Case {
        double nd, nt;
        std::size_t cls;  // 0 = I
    };
    const Case cases[] = {{10, 1, 3}, {10.000001, 1, 2}, {100, 1, 2}, {100.0001, 1, 1}, {1000, 1, 1},
                          {1000.001, 1, 0}, {1, 1, 3}, {0.5, 1, 3}, {5, 0, 3}};
    for (const Case& c : cases) EXPECT_EQ(iec_lps_class(c.nd, c.nt), c.cls) << c.nd << " / " << c.nt;

    // N_D equal to N_T is tolerable.
    auto app = fresh_app();
    IecRiskResult r;
    r.ad = 1000;
    r.nd = 1e-4;
    r.nt = 1e-4;
    r.ng = 1;
    r.cd = 1;
    r.ratio = 1;
    const IecRiskCards cards = iec_risk_cards(*app, r);
    EXPECT_EQ(cards.verdict.verdict->first, CardOutcome::Pass);
    EXPECT_EQ(*cards.verdict.headline, "N_D/N_T = 1.0  →  no LPS required");
    EXPECT_EQ(verdict_text(cards.verdict),
              "Protection NOT required — N_D = 1.00e-4 ≤ N_T = 1.00e-4: the risk is already tolerable per IEC 62305-2 "
              "cl. 5.4.");
    EXPECT_TRUE(cards.verdict.lines[3].ok);
}

TEST(IecRisk, NumberForms) {
    EXPECT_EQ(fmt_iec_risk(1e-5), "1.00e-5");
    EXPECT_EQ(fmt_iec_risk(1e-3), "0.001");
    EXPECT_EQ(fmt_iec_risk(4.806e-6), "4.81e-6");
    EXPECT_EQ(fmt_iec_risk(0.0), "0");
    EXPECT_EQ(exp_text(0.1, 0), "1e-1");
    EXPECT_EQ(exp_text(1.0, 0), "1e0");
    EXPECT_EQ(exp_text(1e-7, 1), "1.0e-7");
    EXPECT_EQ(exp_text(2581000.0, 3), "2.581e6");
    EXPECT_EQ(risk_band_text("English", 1e-7, 1e-3), "band 1.0e-7 … 1.0e-3 /yr");
}

TEST(IecRisk, ProtectionMeasuresChangeTheComponentsNotTheVerdict) {
    struct Case {
        std::size_t class_idx;
        bool spd;
        double pb, pc;
    };
    const Case cases[] = {{0, true, 1, 0.05}, {0, false, 1, 1}, {4, false, 0.2, 1}, {4, true, 0.2, 0.05},
                          {1, true, 0.02, 0.01}, {2, true, 0.05, 0.02}, {3, true, 0.1, 0.05}, {5, true, 1, 1}};
    for (const Case& c : cases) {
        const auto comp = lps_risk_components(1.0, 1, c.class_idx, false, c.spd);
        ASSERT_TRUE(comp);
        EXPECT_EQ(comp->pb, c.pb) << c.class_idx;
        EXPECT_EQ(comp->pc, c.pc) << c.class_idx;
    }
    EXPECT_FALSE(lps_risk_components(1.0, 3, 0, false, false));

    auto app = app_under(Standard::IEC, {{"lps_l", "20"}, {"lps_w", "15"}, {"lps_h", "10"}});
    const PageRun plain = run_page(*app, Page::lps_risk);
    app->widget_memory.set_flag("lps_bond", true);
    const PageRun bonded = run_page(*app, Page::lps_risk);
    ASSERT_EQ(bonded.page_cards.size(), 2u);
    EXPECT_EQ(plain.page_cards[0].verdict_line, bonded.page_cards[0].verdict_line);
    EXPECT_EQ(plain.page_cards[0].headline, bonded.page_cards[0].headline);
    // Table B.1: 1 without protection measures, 1e-2 with soil equipotentialization.
    EXPECT_EQ(plain.page_cards[1].shown_lines[0].text,
              "R_A (injury/touch & step) = 5.23e-5 /yr  — P_A = 1e0, L_A = 1e-3 · band 5.2e-9 … 5.2e-5 /yr");
    EXPECT_EQ(bonded.page_cards[1].shown_lines[0].text,
              "R_A (injury/touch & step) = 5.23e-7 /yr  — P_A = 1e-2, L_A = 1e-3 · band 5.2e-9 … 5.2e-5 /yr");
}

TEST(IecRisk, HandTypedGroundFlashDensity) {
    struct Case {
        std::string_view text;
        std::string_view ng_shown;  // in the ratio line
        std::size_t notes;
    };
    const Case cases[] = {{"2,5", "10", 1}, {"abc", "10", 1}, {"0", "10", 0}, {"-3", "10", 0},
                          {"2.5", "2.5", 0}, {"inf", "10", 1}, {"", "10", 0}};
    for (const Case& c : cases) {
        auto app = app_under(Standard::IEC, {{"lps_l", "20"}, {"lps_w", "15"}, {"lps_h", "10"}, {"lps_ng", c.text}});
        const PageRun run = run_page(*app, Page::lps_risk);
        ASSERT_EQ(run.page_cards.size(), 2u) << c.text;
        EXPECT_NE(run.page_cards[0].shown_lines[3].text.find("(N_G = " + std::string(c.ng_shown) + ","),
                  std::string::npos)
            << c.text;
        EXPECT_EQ(notes_shown(*app), c.notes) << c.text;
    }
}

TEST(IecRisk, UnusableDimensionsAwait) {
    struct Case {
        std::string_view l;
        std::size_t notes;
    };
    const Case cases[] = {{"", 0}, {"abc", 1}, {"-1", 0}, {"0", 0}, {"1e400", 1}, {"nan", 1}, {"inf", 1},
                          {"20,5", 1}, {std::string_view("99999999999999999999999999999999999999999999999999"
                                                         "99999999999999999999999999999999999999999999999999"
                                                         "99999999999999999999999999999999999999999999999999"
                                                         "99999999999999999999999999999999999999999999999999"
                                                         "99999999999999999999999999999999999999999999999999"
                                                         "99999999999999999999999999999999999999999999999999"
                                                         "99999999999999999999999999999999999999999999999999"),
                                        1}};
    for (const Case& c : cases) {
        auto app = app_under(Standard::IEC, {{"lps_l", c.l}, {"lps_w", "15"}, {"lps_h", "10"}});
        const PageRun run = run_page(*app, Page::lps_risk);
        ASSERT_EQ(run.page_cards.size(), 1u) << c.l;
        EXPECT_EQ(*run.page_cards[0].verdict_line,
                  "○  Enter the building dimensions L, W, H (m) and a ground flash density to assess the risk.")
            << c.l;
        EXPECT_EQ(*run.page_cards[0].note, "IEC 62305-2:2010");
        EXPECT_EQ(notes_shown(*app), c.notes) << c.l;
    }
    // Finite but beyond what the area can hold: a message, not a verdict.
    auto app = app_under(Standard::IEC, {{"lps_l", "1e200"}, {"lps_w", "1e200"}, {"lps_h", "10"}});
    const PageRun run = run_page(*app, Page::lps_risk);
    ASSERT_EQ(run.page_cards.size(), 1u);
    EXPECT_EQ(run.page_cards[0].verdict_line->rfind("○  These dimensions are too large to compute", 0), 0u);
}

TEST(IecRisk, SharedDimensionsAndTheNfcProfile) {
    // L, W and H typed under one Standard reappear under another; under NF C
    // 15-100 the IEC verdict is drawn above the national calculator.
    auto app = app_under(Standard::BS7671, {{"lps_l", "20"}, {"lps_w", "15"}, {"lps_h", "10"}});
    const PageRun en = run_page(*app, Page::lps_risk);
    app->standard = Standard::NFC15100;
    const PageRun fr = run_page(*app, Page::lps_risk);
    ASSERT_FALSE(fr.page_cards.empty());
    EXPECT_EQ(fr.page_cards[0].title, "Lightning risk verdict");
    EXPECT_EQ(fr.page_cards[0].headline, en.page_cards[0].headline);
}

// ---- GB 50057-2010 ----

CableCard gb(std::initializer_list<std::pair<std::string_view, std::string_view>> texts, std::size_t group = 0,
             std::size_t declared = 0, std::size_t k = 0) {
    auto app = app_under(Standard::GB, texts);
    app->widget_memory.set_index("lps_gb_cat_idx", group);
    app->widget_memory.set_index("lps_gb_declared_idx", declared);
    app->widget_memory.set_index("lps_gb_k_idx", k);
    return gb_card(*app, gb_screen(gb_inputs(app->widget_memory)));
}

TEST(Gb50057, TwentyByFifteenByTenAtFortyThunderstormDays) {
    const std::initializer_list<std::pair<std::string_view, std::string_view>> dims = {
        {"lps_l", "20"}, {"lps_w", "15"}, {"lps_h", "10"}, {"lps_gb_td", "40"}};
    const CableCard g0 = gb(dims, 0);
    ASSERT_EQ(g0.lines.size(), 5u);
    EXPECT_EQ(g0.lines[0].text, "Equivalent area A_e (cl. A.0.3-2): 0.0093 km² = 9320.3 m²  (enlargement D = 43.59 m)");
    EXPECT_EQ(g0.lines[1].text, "Expected strikes N = k·N_g·A_e (cl. A.0.1): 0.0373 strikes/yr  (k = 1, N_g = 4 /(km²·a))");
    EXPECT_EQ(g0.lines[2].text, "Class from the N thresholds (cl. 3.0.3-9/10 · 3.0.4-2/3): 第三类 (Class III)");
    EXPECT_EQ(g0.lines[3].text,
              "Class to build to: 第三类 (Class III) — rolling sphere h_r = 60 m, mesh ≤ 20×20 or ≤ 24×16 (Table 5.2.12)");
    EXPECT_EQ(*g0.headline, "N = 0.0373 strikes/yr  →  第三类 (Class III) required");
    EXPECT_EQ(g0.verdict->first, CardOutcome::Fail);

    const CableCard g1 = gb(dims, 1);
    EXPECT_EQ(g1.verdict->first, CardOutcome::Info);
    EXPECT_EQ(verdict_text(g1), "No class assigned by the N thresholds on these inputs.");
    EXPECT_EQ(*g1.headline, "N = 0.0373 strikes/yr  →  no class from the N thresholds");

    for (std::size_t group : {0u, 1u}) {
        const CableCard declared = gb(dims, group, 1);
        EXPECT_EQ(declared.lines[3].text,
                  "Class to build to: 第一类 (Class I) — rolling sphere h_r = 30 m, mesh ≤ 5×5 or ≤ 6×4 (Table 5.2.12)");
    }
    // A published N_g of 0 is ignored for T_d; letters in it show the note and T_d is used.
    EXPECT_EQ(gb({{"lps_l", "20"}, {"lps_w", "15"}, {"lps_h", "10"}, {"lps_gb_td", "40"}, {"lps_gb_ng", "0"}})
                  .lines[1]
                  .text,
              g0.lines[1].text);
    auto app = app_under(Standard::GB, {{"lps_l", "20"}, {"lps_w", "15"}, {"lps_h", "10"}, {"lps_gb_td", "40"},
                                        {"lps_gb_ng", "abc"}});
    EXPECT_EQ(notes_shown(*app), 1u);
    EXPECT_EQ(run_page(*app, Page::lps_risk).page_cards[0].shown_lines[1].text, g0.lines[1].text);
}

TEST(Gb50057, EnlargementAndThresholds) {
    GbInputs in;
    in.l = 20;
    in.w = 15;
    in.td = 40;
    for (double h : {100.0, 150.0}) {
        in.h = h;
        EXPECT_EQ(gb_screen(in)->d, h);
    }
    in.h = 99.9;
    EXPECT_DOUBLE_EQ(gb_screen(in)->d, std::sqrt(100.1 * 99.9));
    struct Case {
        double n;
        std::size_t group;
        std::optional<std::size_t> cls;
    };
    const Case cases[] = {{0.05, 0, 2}, {0.0500001, 0, 1}, {0.01, 0, 2}, {0.0099, 0, std::nullopt},
                          {0.05, 1, 2}, {0.25, 1, 2},      {0.2501, 1, 1}, {0.049, 1, std::nullopt},
                          {0.0, 0, std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(gb_class_from_n(c.n, c.group), c.cls) << c.n << " group " << c.group;
}

TEST(Gb50057, UnusableInputsAwait) {
    for (std::string_view h : {"", "abc", "inf", "nan", "1e400", "0", "-1", "10,5"}) {
        const CableCard c = gb({{"lps_l", "20"}, {"lps_w", "15"}, {"lps_h", h}, {"lps_gb_td", "40"}});
        EXPECT_EQ(verdict_text(c), "Enter L, W, H (m) and either T_d (d/a) or a published N_g to run the Annex A screen.")
            << h;
        EXPECT_TRUE(c.lines.empty());
    }
    auto app = app_under(Standard::GB, {{"lps_l", "20"}, {"lps_w", "15"}, {"lps_h", "inf"}, {"lps_gb_td", "40"}});
    EXPECT_EQ(notes_shown(*app), 1u);
    EXPECT_EQ(run_page(*app, Page::lps_risk).page_cards.size(), 1u);
    const CableCard no_storms = gb({{"lps_l", "20"}, {"lps_w", "15"}, {"lps_h", "10"}, {"lps_gb_td", "0"}});
    EXPECT_TRUE(no_storms.lines.empty());
}

// ---- BNBC 2020 ----

BnbcView bnbc(std::initializer_list<std::pair<std::string_view, std::string_view>> texts, std::size_t a_row = 0) {
    auto app = app_under(Standard::BDBNBC, texts);
    app->widget_memory.set_index("lps_bnbc_a", a_row);
    return bnbc_view(*app, bnbc_fields(app->widget_memory));
}

TEST(Bnbc, DefaultsAtTwelveMetresAndTwentyFiveDays) {
    const BnbcView v = bnbc({{"lps_bnbc_h", "12"}, {"lps_bnbc_td", "25"}, {"lps_bnbc_area", "240"}});
    ASSERT_TRUE(v.computed);
    const auto& l = v.card.lines;
    ASSERT_EQ(l.size(), 13u);
    EXPECT_EQ(l[0].text, "Index A (use): 2 — Houses and similar buildings");
    EXPECT_EQ(l[1].text, "Index B (construction): 1 — Steel framed encased with non-metal roof");
    EXPECT_EQ(l[5].text, "Index F (height 12 m): 4 (Table 8.1.27(c) band)");
    EXPECT_EQ(l[6].text, "Index G (lightning prevalence, 25 thunderstorm days/yr): 21");
    EXPECT_EQ(l[7].text, "Risk Index = A+B+C+D+E+F+G = 34 · marginal Risk Index = 40 (Sec. 1.3.33.5)");
    EXPECT_EQ(l[8].text, "Air spikes: 3 for 240 m² (one per 80 m² as a thumb rule, Sec. 1.3.33.7)");
    EXPECT_EQ(l[9].text.rfind("Down conductors by area (Sec. 1.3.33.8(c)): 3 — ", 0), 0u);
    EXPECT_EQ(l[10].text, "Down conductors by perimeter: enter a perimeter for the alternative rule");
    EXPECT_EQ(l[11].text,
              "Earth termination (Sec. 1.3.33.8(b)): not more than 10 Ω — 1 storey building (2 Ω applies above 10 "
              "storeys)");
    EXPECT_EQ(*v.card.headline, "Risk Index 34 vs marginal 40 — no protection needed, in general");
    EXPECT_EQ(v.card.verdict->first, CardOutcome::Pass);
    EXPECT_EQ(verdict_text(v.card).rfind("No protection needed, in general — ", 0), 0u);

    const BnbcView forty = bnbc({{"lps_bnbc_h", "12"}, {"lps_bnbc_td", "25"}, {"lps_bnbc_area", "240"}}, 4);
    EXPECT_EQ(*forty.card.headline, "Risk Index 40 vs marginal 40 — the code asks for a judgement");
    EXPECT_EQ(forty.card.verdict->first, CardOutcome::Info);
}

TEST(Bnbc, HeightRule) {
    const BnbcView at53 = bnbc({{"lps_bnbc_h", "53"}, {"lps_bnbc_td", "25"}, {"lps_bnbc_area", "240"}});
    EXPECT_EQ(at53.card.lines[5].text, "Index F (height 53 m): 30 (Table 8.1.27(c) band)");
    const BnbcView above = bnbc({{"lps_bnbc_h", "53.1"}, {"lps_bnbc_td", "25"}, {"lps_bnbc_area", "240"}});
    EXPECT_EQ(*above.card.headline, "Height 53.1 m is above 53 m — protection required in all cases");
    EXPECT_EQ(above.card.verdict->first, CardOutcome::Fail);
    EXPECT_EQ(above.card.lines[5].text, "Index F: not banded — 53.1 m is above the 53 m limit of Table 8.1.27(c) note c");
    EXPECT_EQ(above.card.lines[7].text,
              "Risk Index: not summed — the 53 m rule replaces the height band (Sec. 1.3.33.5 sums only the seven "
              "indices)");
}

TEST(Bnbc, CountsByAreaPerimeterAndStoreys) {
    struct Case {
        double area, perimeter;
        std::uint32_t storeys;
        std::uint32_t spikes, by_area, by_perimeter;
        double earth;
    };
    const Case cases[] = {
        {100, 0, 1, 2, 1, 1, 10},   {100.5, 0, 1, 2, 2, 1, 10}, {180, 0, 1, 3, 2, 1, 10},
        {181, 0, 1, 3, 3, 1, 10},   {80, 95, 10, 1, 1, 4, 10},  {81, 90, 11, 2, 1, 3, 2},
    };
    for (const Case& c : cases) {
        BnbcInput in;
        in.h = 12;
        in.td = 25;
        in.area = c.area;
        in.perimeter = c.perimeter;
        in.storeys = c.storeys;
        const BnbcResult r = bnbc_evaluate(in);
        EXPECT_EQ(r.air_spikes, c.spikes) << c.area;
        EXPECT_EQ(r.dc_by_area, c.by_area) << c.area;
        EXPECT_EQ(r.dc_by_perimeter, c.by_perimeter) << c.perimeter;
        EXPECT_EQ(r.earth_limit_ohm, c.earth) << c.storeys;
        EXPECT_TRUE(r.counts_in_range);
    }
}

TEST(Bnbc, WaitingCardsAndNotes) {
    const std::string awaiting =
        "Enter the height H, the thunderstorm days T_d and the roof area to run the Sec. 1.3.33 screen.";
    const std::string unusable =
        "The height and the roof area must be greater than zero for the BNBC screen to mean anything.";
    struct Case {
        std::string_view h, td, area;
        std::string verdict;  // empty: computed
    };
    const Case cases[] = {
        {"12", "25", "0", unusable},   {"12", "25", "", awaiting},      {"12", "-1", "240", unusable},
        {"12", "0", "240", ""},        {"", "25", "240", awaiting},     {"abc", "25", "240", awaiting},
        {"inf", "25", "240", awaiting}, {"0", "25", "240", unusable},   {"12", "nan", "240", awaiting},
        {"12", "25", "1e400", awaiting}, {"12", "25", "-5", unusable},
    };
    for (const Case& c : cases) {
        const BnbcView v = bnbc({{"lps_bnbc_h", c.h}, {"lps_bnbc_td", c.td}, {"lps_bnbc_area", c.area}});
        EXPECT_EQ(v.computed, c.verdict.empty()) << c.h << " " << c.td << " " << c.area;
        if (!c.verdict.empty()) EXPECT_EQ(verdict_text(v.card), c.verdict) << c.h << " " << c.td << " " << c.area;
    }
    // T_d 0 is accepted with the lowest band.
    EXPECT_EQ(bnbc({{"lps_bnbc_h", "12"}, {"lps_bnbc_td", "0"}, {"lps_bnbc_area", "240"}}).card.lines[6].text,
              "Index G (lightning prevalence, 0 thunderstorm days/yr): 2");

    // Storeys: 2.5 shows the note and counts as one; a blank perimeter shows none.
    auto app = app_under(Standard::BDBNBC, {{"lps_bnbc_h", "12"}, {"lps_bnbc_td", "25"}, {"lps_bnbc_area", "240"},
                                            {"lps_bnbc_storeys", "2.5"}, {"lps_bnbc_per", ""}});
    EXPECT_EQ(notes_shown(*app), 1u);
    const PageRun run = run_page(*app, Page::lps_risk);
    ASSERT_EQ(run.page_cards.size(), 1u);
    EXPECT_NE(run.page_cards[0].shown_lines[11].text.find("— 1 storey building"), std::string::npos);
    EXPECT_TRUE(run.page_inputs.empty());
    app->widget_memory.set_text("lps_bnbc_storeys", "+11");
    EXPECT_EQ(notes_shown(*app), 0u);
}

TEST(Bnbc, AreasPastTheCountRangeGetAMessage) {
    for (std::string_view area : {"1e12", "343597383680"}) {
        const BnbcView v = bnbc({{"lps_bnbc_h", "12"}, {"lps_bnbc_td", "25"}, {"lps_bnbc_area", area}});
        EXPECT_FALSE(v.computed) << area;
        EXPECT_EQ(verdict_text(v.card).rfind("The roof area or the perimeter is beyond this screen's range", 0), 0u)
            << area;
    }
    const BnbcView per = bnbc({{"lps_bnbc_h", "12"}, {"lps_bnbc_td", "25"}, {"lps_bnbc_area", "240"},
                               {"lps_bnbc_per", "1e15"}});
    EXPECT_FALSE(per.computed);
    // The largest area whose counts still fit.
    const BnbcView fits = bnbc({{"lps_bnbc_h", "12"}, {"lps_bnbc_td", "25"}, {"lps_bnbc_area", "343597383600"}});
    EXPECT_TRUE(fits.computed);
    EXPECT_EQ(fits.card.lines[8].text.rfind("Air spikes: 4294967295 for ", 0), 0u);
}

}  // namespace
}  // namespace kova
