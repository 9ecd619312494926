// The first cable pages driven through the headless harness: what the user
// sees recorded (headline, verdict, lines, inputs) for the worked cases, the
// mended results, saved fields across a restart, and bad input everywhere.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <sstream>

#include "cables/ambient_tables.hpp"
#include "support/harness.hpp"
#include "cables/wire_pages.hpp"

namespace kova {
namespace {

CardRecord only_card(const PageRun& run) {
    EXPECT_EQ(run.page_cards.size(), 1u);
    return run.page_cards.empty() ? CardRecord{} : run.page_cards.front();
}

TEST(WireSizingPage, FirstStartChecksFourteenAwgAgainstSixteenAmps) {
    auto app = fresh_app();
    ASSERT_EQ(app->page, Page::wire_sizing);
    const PageRun run = run_page(*app, Page::wire_sizing);
    const CardRecord card = only_card(run);
    EXPECT_EQ(card.title, "Result (NEC (United States))");
    EXPECT_EQ(*card.headline, "14 AWG \u2014 15 A ampacity");
    EXPECT_EQ(*card.verdict_line, "\u2716  Wire 14 AWG is undersized \u2014 pick a larger size.");
    EXPECT_TRUE(card.lines.empty());  // the ampacity line is unmet: drawn in the fail colour, not recorded
    EXPECT_EQ(*card.note, "NEC 240.6 + 210.20 / 215.3");
    EXPECT_EQ(run.input("Load current"), "16 A");
    EXPECT_EQ(run.input("Ambient"), "30 \u00b0C");
    const WireSizingView view = wire_sizing_view(Standard::NEC, "English", 16.0, 30.0, 0);
    EXPECT_EQ(view.card.lines[0].text, "Ampacity of 14 AWG at 30 \u00b0C = 15 A");
    EXPECT_EQ(view.suggested_row, 1u);
    EXPECT_EQ(view.suggestion_text, "\u26A1 Use the smallest adequate wire: 12 AWG (20 A at 30 \u00b0C, load 16 A)");

    app->size_idx = 1;  // what the suggestion button stores
    const CardRecord after = only_card(run_page(*app, Page::wire_sizing));
    EXPECT_EQ(*after.verdict_line, "\u2714  Wire 12 AWG is adequate for 16 A.");
    EXPECT_EQ(after.lines, (std::vector<std::string>{"Ampacity of 12 AWG at 30 \u00b0C = 20 A"}));
}

TEST(WireSizingPage, MetricCasesAndGoverningAmbientTable) {
    WireSizingView v = wire_sizing_view(Standard::IEC, "English", 16.0, 30.0, 0);
    EXPECT_EQ(v.card.verdict->first, CardOutcome::Fail);
    EXPECT_EQ(v.suggestion_text, "\u26A1 Use the smallest adequate wire: 2.5 mm2 (20 A at 30 \u00b0C, load 16 A)");
    // 40 °C reads IEC Table B.52.14 (0.87), not the linear 0.96: 20 × 0.87 = 17.4 A.
    v = wire_sizing_view(Standard::IEC, "English", 16.0, 40.0, 1);
    EXPECT_EQ(v.card.verdict->first, CardOutcome::Pass);
    EXPECT_EQ(v.card.lines[0].text, "Ampacity of 2.5 mm2 at 40 \u00b0C = 17.4 A");
    EXPECT_EQ(v.card.lines.size(), 1u);  // a printed row: nothing to disclose
    v = wire_sizing_view(Standard::IEC, "English", 200.0, 30.0, 0);
    EXPECT_FALSE(v.suggested_row);
    EXPECT_EQ(*v.over_max, "Load exceeds the largest wire in the table - use parallel conductors.");
    v = wire_sizing_view(Standard::IEC, "English", std::nullopt, 30.0, 0);
    EXPECT_EQ(v.card.verdict->second, "Enter a load current.");
    EXPECT_FALSE(v.suggested_row);
    EXPECT_FALSE(v.over_max);
    v = wire_sizing_view(Standard::IEC, "English", 16.0, std::nullopt, 99);  // row outside the table: the first
    EXPECT_EQ(*v.card.headline, "1.5 mm2 \u2014 14 A ampacity");
    // No table held for AS/NZS 3000: the factor is the linear rule and the page says so.
    v = wire_sizing_view(Standard::ASNZS3000, "English", 16.0, 40.0, 1);
    ASSERT_EQ(v.card.lines.size(), 2u);
    EXPECT_FALSE(v.card.lines[1].ok);
    EXPECT_EQ(v.card.lines[1].text.rfind("Approximation:", 0), 0u);
    // Above the printed range there is no factor: no ampacity, no "larger size" advice.
    v = wire_sizing_view(Standard::IEC, "English", 16.0, 70.0, 3);
    EXPECT_FALSE(v.card.headline);
    EXPECT_EQ(v.card.verdict->first, CardOutcome::Fail);
    EXPECT_NE(v.card.verdict->second.find("prints no ambient factor at 70 \u00b0C"), std::string::npos);
    EXPECT_FALSE(v.suggested_row);
    EXPECT_FALSE(v.over_max);

    auto app = fresh_app();
    app->standard = Standard::IEC;
    app->shared_breaker_text = "16,5";
    app->size_idx = 1;
    const CardRecord card = only_card(run_page(*app, Page::wire_sizing));
    EXPECT_EQ(*card.verdict_line, "\u2714  Wire 2.5 mm2 is adequate for 16.5 A.");
}

TEST(BreakerSizingPage, SizesTheWireForTheChosenBreakerOnce) {
    auto app = fresh_app();
    const PageRun run = run_page(*app, Page::breaker_sizing);
    const CardRecord card = only_card(run);
    EXPECT_EQ(card.title, "Result");
    EXPECT_EQ(*card.headline, "20 A  breaker");
    EXPECT_EQ(*card.verdict_line, "\u2714  Breaker 20 A covers the 20 A load.");
    // 125 % is in the 20 A breaker already; 12 AWG carries it (not 10 AWG for 25 A).
    EXPECT_EQ(card.lines, (std::vector<std::string>{
                              "Required rating: 20 A", "Next standard breaker: 20 A",
                              "Wire for this breaker (NEC (United States)): 12 AWG (ampacity 20 A)",
                              std::string(breaker_series_note(Standard::NEC))}));
    EXPECT_EQ(*card.note, "NEC 240.6 + 210.20 / 215.3");

    struct Case {
        Standard s;
        double load;
        bool continuous;
        std::optional<std::string> headline;
        std::optional<std::string> wire;
    };
    const Case cases[] = {
        {Standard::IEC, 16, true, "20 A  breaker", "2.5 mm2 (ampacity 20 A)"},
        {Standard::IEC, 16, false, "16 A  breaker", "2.5 mm2 (ampacity 20 A)"},
        {Standard::BS7671, 900, true, std::nullopt, std::nullopt},
        {Standard::IEC, 800, false, "800 A  breaker", std::nullopt},
        {Standard::IEC, 900, false, "1000 A  breaker", std::nullopt},
        {Standard::JEC, 16, true, "20 A  breaker", "2.5 mm2 (ampacity 20 A)"},
    };
    for (const Case& c : cases) {
        const CableCard k = breaker_sizing_card(c.s, c.load, c.continuous);
        EXPECT_EQ(k.headline, c.headline) << standard_code(c.s) << " " << c.load;
        std::optional<std::string> wire;
        for (const auto& l : k.lines) {
            if (l.text.rfind("Wire for this breaker", 0) == 0) wire = l.text.substr(l.text.find("): ") + 3);
        }
        EXPECT_EQ(wire, c.wire) << standard_code(c.s) << " " << c.load;
    }
    const CableCard over = breaker_sizing_card(Standard::BS7671, 900, true);
    EXPECT_EQ(over.verdict->first, CardOutcome::Fail);
    EXPECT_EQ(over.lines[1].text, "No standard breaker up to 1200 A covers this load.");
    EXPECT_FALSE(over.lines[1].ok);

    // No current, no answer: never a "1 A breaker".
    for (const char* text : {"", "abc", "0", "-4"}) {
        app->shared_breaker_text = text;
        const CardRecord wait = only_card(run_page(*app, Page::breaker_sizing));
        EXPECT_FALSE(wait.headline) << text;
        EXPECT_EQ(*wait.verdict_line, "\u25CB  Enter a load current.") << text;
        EXPECT_EQ(wait.lines.size(), 1u) << text;
    }
}

TEST(AmpacityTablePage, ColumnsByStandard) {
    AmpacityTableView v = ampacity_table_view(Standard::NEC, 30.0);
    EXPECT_EQ(v.headers, (std::vector<std::string>{"Size", "mm2", "NEC A", "@ 30 \u00b0C"}));
    ASSERT_EQ(v.rows.size(), 13u);
    EXPECT_EQ(v.rows.front(), (std::vector<std::string>{"14 AWG", "2.1", "15", "15"}));
    EXPECT_EQ(v.rows.back(), (std::vector<std::string>{"4/0", "107.2", "195", "195"}));
    // The NEC table of 310.15(B)(2)(a): 0.88 at 40 °C.
    EXPECT_EQ(ampacity_table_view(Standard::NEC, 40.0).rows[0][3], "13.2");
    v = ampacity_table_view(Standard::IEC, 30.0);
    EXPECT_EQ(v.headers, (std::vector<std::string>{"Size", "mm2", "NEC A", "IEC A", "@ 30 \u00b0C"}));
    EXPECT_FALSE(v.strong[2]);
    ASSERT_EQ(v.rows.size(), 11u);
    for (const auto& r : v.rows) EXPECT_EQ(r[2], r[3]);
    EXPECT_EQ(ampacity_table_view(Standard::BS7671, 30.0).rows[1],
              (std::vector<std::string>{"2.5 mm2", "2.5", "23", "20", "23"}));
    v = ampacity_table_view(Standard::ASNZS3000, 30.0);
    EXPECT_EQ(v.rows[1], (std::vector<std::string>{"2.5 mm2", "2.5", "25", "20", "25"}));
    ASSERT_TRUE(v.ambient_note);
    EXPECT_EQ(v.ambient_note->rfind("Approximation:", 0), 0u);
    v = ampacity_table_view(Standard::ECNECSBIE, 30.0);
    EXPECT_EQ(v.rows.size(), 13u);
    EXPECT_EQ(v.rows[0], (std::vector<std::string>{"14 AWG", "2.1", "14", "15"}));
    EXPECT_EQ(ampacity_table_subtitle(Standard::ECNECSBIE),
              "IEC 60364-5-52 Table B.52.2, method A2 (two loaded conductors). Ambient > 30 C derates.");
    v = ampacity_table_view(Standard::PEC, std::nullopt);
    EXPECT_EQ(v.headers, (std::vector<std::string>{"Size", "mm2", "NEC A", "@ 30 \u00b0C"}));
    EXPECT_EQ(v.rows.size(), 11u);
    EXPECT_NE(ampacity_table_subtitle(Standard::PEC).find("PEC 2017 (Philippines)"), std::string::npos);
    // Above the printed table the column shows no number, and the page says why.
    v = ampacity_table_view(Standard::IEC, 70.0);
    EXPECT_EQ(v.rows[0].back(), "-");
    EXPECT_TRUE(v.ambient_note);

    auto app = fresh_app();
    app->ambient_text = "";
    const PageRun run = run_page(*app, Page::ampacity);
    EXPECT_TRUE(run.page_cards.empty());
    EXPECT_EQ(run.input("Ambient"), "\u2014");
}

TEST(CableRunPage, LongestRunAndCheckedLength) {
    auto app = fresh_app();
    app->standard = Standard::BS7671;
    app->size_idx = 1;  // 2.5 mm2
    app->power_factor_text = "1";
    PageRun run = run_page(*app, Page::cable_run);
    const CardRecord card = only_card(run);
    EXPECT_EQ(card.title, "Maximum run length");
    EXPECT_EQ(*card.headline, "52.2 m");
    EXPECT_FALSE(card.verdict_line);
    EXPECT_EQ(card.lines[0], "Drop limit: 11.5 V (5 % of 230 V) \u00b7 wire 2.5 mm2 \u00b7 single-phase (2 \u00b7 Z \u00b7 I)");
    EXPECT_EQ(card.lines[1],
              "BS 7671 (UK & ex-British) limits: 3 % lighting / 5 % other \u2014 BS 7671:2018 App. 4 \u00a76.4 / Table "
              "4Ab (p. 383; table 4D2B on p. 404)");
    EXPECT_EQ(cable_run_subtitle(Standard::BS7671).find("3 % lighting / 5 % other of source voltage"),
              std::string("Maximum one-way cable run before the voltage drop exceeds the active standard's limit \u2014 "
                          "BS 7671 (UK & ex-British): ")
                  .size());
    app->standard = Standard::NFC15100;
    EXPECT_EQ(*only_card(run_page(*app, Page::cable_run)).headline, "31.3 m");

    // The 2.5 % that TT 171 computes with is shown as 2.5 %, not "2 %".
    app->standard = Standard::TT171;
    app->size_idx = 0;
    EXPECT_EQ(only_card(run_page(*app, Page::cable_run)).lines[0],
              "Drop limit: 5.8 V (2.5 % of 230 V) \u00b7 wire 1.5 mm2 \u00b7 single-phase (2 \u00b7 Z \u00b7 I)");
    const CableCard tt = cable_run_card(Standard::TT171, 230.0, 16.0, 1.0, 200.0, false, 0);
    ASSERT_EQ(tt.lines.size(), 3u);
    EXPECT_NE(tt.lines[2].text.find("over the 2.5 % limit in TTS 171"), std::string::npos);

    const CableCard at60 = cable_run_card(Standard::BS7671, 230.0, 16.0, 1.0, 60.0, false, 1);
    ASSERT_EQ(at60.lines.size(), 3u);
    EXPECT_FALSE(at60.lines[2].ok);
    EXPECT_EQ(at60.lines[2].text,
              "At the entered 60.0 m run this cable drops 5.74 % \u2014 over the 5 % limit in BS 7671 (UK & "
              "ex-British).");
    EXPECT_EQ(cable_run_card(Standard::BS7671, 230.0, 16.0, 1.0, 50.0, false, 1).lines.size(), 2u);
    // Power factor 0: reactance only, a long but finite run.
    const CableCard pf0 = cable_run_card(Standard::BS7671, 230.0, 16.0, 0.0, std::nullopt, false, 1);
    ASSERT_TRUE(pf0.headline);
    EXPECT_EQ(*pf0.headline, "5989.6 m");
    const CableCard wait = cable_run_card(Standard::BS7671, std::nullopt, 16.0, 1.0, std::nullopt, false, 1);
    EXPECT_EQ(wait.verdict->second, "Enter a valid voltage and load current.");
    EXPECT_TRUE(wait.lines.empty());
}

TEST(SizingPages, DrawFromWidgetMemory) {
    auto app = fresh_app();
    app->standard = Standard::IEC;
    const CardRecord cs = only_card(run_page(*app, Page::cable_select));
    EXPECT_EQ(cs.title, "Cable size and voltage drop");
    EXPECT_EQ(*cs.headline, "4 mm2");
    app->widget_memory.set_text("v", "2,30");  // a comma does not parse here: 230 V
    EXPECT_EQ(*only_card(run_page(*app, Page::cable_select)).headline, "4 mm2");
    app->widget_memory.set_index("cs_three", 1);
    app->widget_memory.set_text("v", "400");
    app->widget_memory.set_text("pf", "0.85");
    EXPECT_EQ(*only_card(run_page(*app, Page::cable_select)).headline, "2.5 mm2");

    const CardRecord cd = only_card(run_page(*app, Page::conductor_sizing));
    EXPECT_EQ(cd.title, "Result (IEC 60364-5-52)");
    EXPECT_EQ(*cd.headline, "1.5 mm\u00b2");
    app->widget_memory.set_index("cd_method", 9);  // above 6: D2
    app->widget_memory.set_text("cd_ib", "70");  // In 80 A: D2 prints 83 A at 16 mm², D1 only 78 A
    EXPECT_EQ(*only_card(run_page(*app, Page::conductor_sizing)).headline, "16.0 mm\u00b2");

    const CardRecord ev = only_card(run_page(*app, Page::ev_cable));
    EXPECT_EQ(*ev.verdict_line, "\u25CB  Enter the circuit length to size the cable.");
    app->widget_memory.set_text("ev_len", " 20 ");
    app->widget_memory.set_text("ev_drop", "2,5");  // not a number here: the 3 % default
    EXPECT_EQ(*only_card(run_page(*app, Page::ev_cable)).verdict_line,
              "\u2714  Use 2.5 mm\u00b2 \u2014 drop 2.62 % (limit 3.0 %), ampacity 32 A.");
    app->widget_memory.set_text("ev_drop", "0.05");  // raised to 0.1 %
    EXPECT_NE(only_card(run_page(*app, Page::ev_cable)).verdict_line->find("(limit 0.1 %)"), std::string::npos);
}

TEST(NecAmpacityPage, SavedFieldsSurviveARestart) {
    ScratchHome home("cable_nec_saved");
    auto start = [] { return create_app(with_resolved_country(load_settings()), parse_page_option({"kova"})); };
    {
        auto app = start();
        app->page = Page::nec_ampacity;
        app->nec_amp_rooftop_text = "20";
        app->nec_amp_ccc_text = "7";
        run_app_frames(*app, 2);
    }
    auto again = start();
    EXPECT_EQ(again->nec_amp_rooftop_text, "20");
    EXPECT_EQ(again->nec_amp_ccc_text, "7");
    const PageRun run = run_page(*again, Page::nec_ampacity);
    const CardRecord card = only_card(run);
    EXPECT_EQ(card.title, "NEC ampacity result");
    EXPECT_EQ(run.input("Rooftop clearance (0 = not rooftop)"), "20 mm");
    EXPECT_EQ(card.lines[1], "Bundling: 7 CCC -> \u00d70.70 (310.15(B)(2)(a))");
}

TEST(NecAmpacityPage, NinetyDegreeColumnForcesSeventyFive) {
    auto app = fresh_app();
    app->nec_amp_flag_1 = false;
    app->nec_amp_flag_2 = true;
    run_page(*app, Page::nec_ampacity);
    EXPECT_TRUE(app->nec_amp_flag_1);
}

TEST(HarmonicsPage, FirstVisitAndTypingIsNotFought) {
    auto app = fresh_app();
    const PageRun run = run_page(*app, Page::harmonics);
    const CardRecord card = only_card(run);
    EXPECT_EQ(card.title, "Harmonics derating summary");
    EXPECT_FALSE(card.headline);
    EXPECT_EQ(card.lines.size(), 2u);
    EXPECT_EQ(app->widget_memory.number("har_h3"), 20.0);
    EXPECT_EQ(app->widget_memory.text("har_ib#text"), "37");
    EXPECT_TRUE(run.page_inputs.empty());

    // While the user edits the field, an intermediate "0." stays as typed and
    // the stored value is untouched.
    app->widget_memory.set_flag("har_ib#editing", true);
    app->widget_memory.set_text("har_ib#text", "0.");
    run_page(*app, Page::harmonics);
    EXPECT_EQ(app->widget_memory.text("har_ib#text"), "0.");
    EXPECT_EQ(app->widget_memory.number("har_ib"), 37.0);
    // Once the field is left, it shows the stored number again.
    run_page(*app, Page::harmonics);
    EXPECT_EQ(app->widget_memory.text("har_ib#text"), "37");
}

// Every text of a page's cards, in lower case, split into tokens (the inputs
// are recorded as typed, so "nan" typed stays "nan" there).
std::vector<std::string> shown_tokens(const PageRun& run) {
    std::vector<std::string> texts;
    for (const auto& c : run.page_cards) {
        texts.push_back(c.title);
        if (c.headline) texts.push_back(*c.headline);
        if (c.verdict_line) texts.push_back(*c.verdict_line);
        if (c.note) texts.push_back(*c.note);
        texts.insert(texts.end(), c.lines.begin(), c.lines.end());
    }
    std::vector<std::string> tokens;
    for (const auto& t : texts) {
        std::istringstream ss(t);
        std::string tok;
        while (ss >> tok) {
            while (!tok.empty() && std::string(",;:()").find(tok.back()) != std::string::npos) tok.pop_back();
            for (auto& ch : tok) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            tokens.push_back(tok);
        }
    }
    return tokens;
}

TEST(CablePages, BadInputNeverShowsNanOrCrashes) {
    using Setter = std::function<void(App&, const std::string&)>;
    const std::vector<std::pair<Page, Setter>> pages = {
        {Page::wire_sizing, [](App& a, const std::string& t) { a.shared_breaker_text = a.ambient_text = t; }},
        {Page::breaker_sizing, [](App& a, const std::string& t) { a.shared_breaker_text = t; }},
        {Page::ampacity, [](App& a, const std::string& t) { a.ambient_text = t; }},
        {Page::cable_run,
         [](App& a, const std::string& t) {
             a.voltage_text = a.shared_breaker_text = a.power_factor_text = a.length_text = t;
         }},
        {Page::cable_select,
         [](App& a, const std::string& t) {
             for (const char* id : {"ib", "v", "len", "pf", "ca", "cg"}) a.widget_memory.set_text(id, t);
         }},
        {Page::conductor_sizing,
         [](App& a, const std::string& t) {
             for (const char* id : {"cd_ib", "cd_ca", "cd_cg"}) a.widget_memory.set_text(id, t);
         }},
        {Page::ev_cable,
         [](App& a, const std::string& t) {
             a.widget_memory.set_text("ev_len", t);
             a.widget_memory.set_text("ev_drop", t);
         }},
        {Page::nec_ampacity,
         [](App& a, const std::string& t) {
             a.nec_amp_rooftop_text = a.nec_amp_ccc_text = a.ambient_text = a.shared_breaker_text = t;
         }},
        {Page::harmonics, [](App&, const std::string&) {}},
    };
    const std::vector<std::string> inputs = {"", "abc", "-5", "0", "2,5", "1e400", "nan", "inf", "1e300", "-1e300"};
    for (Standard s : {Standard::NEC, Standard::IEC, Standard::ASNZS3000, Standard::BS7671}) {
        for (const auto& [page, set] : pages) {
            for (const auto& text : inputs) {
                auto app = fresh_app();
                app->standard = s;
                set(*app, text);
                const PageRun run = run_page(*app, page);
                for (const auto& tok : shown_tokens(run)) {
                    EXPECT_TRUE(tok != "nan" && tok != "-nan" && tok != "inf" && tok != "-inf")
                        << page_key(page) << " " << standard_code(s) << " with \"" << text << "\": " << tok;
                }
            }
        }
    }
}

}  // namespace
}  // namespace kova
