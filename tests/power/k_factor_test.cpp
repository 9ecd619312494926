// The K-factor page through the headless harness: presets, worked spectra,
// the rating ladder and bad input.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "power/k_factor.hpp"
#include "support/harness.hpp"

namespace kova {
namespace {

class KFactorPage : public ::testing::Test {
protected:
    void SetUp() override { app = fresh_app(); }
    void type(const std::map<int, std::string>& percents) {
        for (const auto& [h, text] : percents) {
            app->widget_memory.set_text("kf_h" + std::to_string(h) + "_s", text);
        }
    }
    PageRun run() { return run_page(*app, Page::k_factor); }
    std::unique_ptr<App> app;
};

TEST_F(KFactorPage, FirstVisitIsALinearLoad) {
    const PageRun r = run();
    ASSERT_EQ(r.page_cards.size(), 2u);
    const CardRecord& c = r.page_cards[0];
    EXPECT_EQ(c.headline, "K = 1.0 \u2192 K-1");
    EXPECT_EQ(c.verdict_line.value().rfind("\u2714  ", 0), 0u);
    EXPECT_EQ(c.lines[1], "Eddy-current loss factor: 1.00");
    EXPECT_EQ(c.lines[2], "K-1 transformer derating \u2248 100% of nameplate current (IEEE C57.110 style guidance)");
    EXPECT_EQ(r.page_cards[1].lines[0], "Entered spectrum: no significant harmonics");
    EXPECT_TRUE(r.page_inputs.empty());
    // A preset changes only the hints: the result stays at K-1.
    app->widget_memory.set_index("kf_preset", 1);
    EXPECT_EQ(run().page_cards[0].headline, "K = 1.0 \u2192 K-1");
    EXPECT_EQ(kf_preset_percent(1, 5), 15.0);
    EXPECT_EQ(kf_preset_percent(1, 9), 0.0);
}

TEST_F(KFactorPage, WorkedSpectra) {
    struct Case {
        std::map<int, std::string> typed;
        const char* headline;
        const char* loss;
        const char* derating;
        const char* verdict_prefix;
    };
    const std::vector<Case> cases = {
        {{{3, "50"}, {5, "15"}, {7, "5"}}, "K = 3.9 \u2192 K-4", "3.09", "50", "\u25CB  INFO"},
        {{{3, "55"}, {5, "35"}, {7, "20"}, {11, "8"}, {13, "5"}}, "K = 9.9 \u2192 K-13", "6.75", "32", "\u25CB  INFO"},
        {{{3, "65"}, {5, "45"}, {7, "30"}, {11, "15"}, {13, "10"}, {15, "5"}}, "K = 19.3 \u2192 K-20", "11.00", "23",
         "\u25CB  INFO"},
        {{{3, "50"}}, "K = 3.2 \u2192 K-4", "2.60", "55", "\u25CB  INFO"},  // 3.25: tie to even
        {{{1, "200"}}, "K = 4.0 \u2192 K-4", "1.00", "50", "\u25CB  INFO"},
        {{{1, "80"}}, "K = 0.6 \u2192 K-1", "1.00", "100", "\u2714  OK"},
        {{{25, "40"}}, "K = 101.0 \u2192 > K-50", "87.07", "10", "\u2716  CAUTION"},
    };
    for (const Case& k : cases) {
        app = fresh_app();
        type(k.typed);
        const CardRecord c = run().page_cards.at(0);
        EXPECT_EQ(c.headline, k.headline);
        EXPECT_EQ(c.shown_lines.at(1).text, std::string("Eddy-current loss factor: ") + k.loss) << k.headline;
        EXPECT_EQ(c.shown_lines.at(2).text.find(std::string("\u2248 ") + k.derating + "% "), 25u) << k.headline;
        EXPECT_EQ(c.verdict_line.value().rfind(k.verdict_prefix, 0), 0u) << k.headline;
    }
    app = fresh_app();
    type({{3, "50"}, {5, "15"}, {7, "5"}});
    EXPECT_EQ(run().page_cards.at(1).lines[0], "Entered spectrum: h3 50%, h5 15%, h7 5%");
}

TEST_F(KFactorPage, NothingToComputeOrUnreadableTextAwaits) {
    for (const char* fundamental : {"0", "-5", "abc", "1e400", "inf"}) {
        app = fresh_app();
        type({{1, fundamental}});
        const PageRun r = run();
        ASSERT_EQ(r.page_cards.size(), 1u) << fundamental;
        EXPECT_EQ(r.page_cards[0].title, "K-factor result");
        EXPECT_EQ(r.page_cards[0].verdict_line, "\u25CB  ") << fundamental;
    }
    app = fresh_app();
    type({{5, "abc"}});
    EXPECT_EQ(run().page_cards.size(), 1u);
}

}  // namespace
}  // namespace kova
