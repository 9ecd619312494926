// The deep-dive frame as pure functions: the template fillers, the card-line
// formatters, the tag-to-verdict rule, the message numbers and the shared
// reading checks.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/i18n.hpp"
#include "deepdive/barbados.hpp"
#include "deepdive/cayman.hpp"
#include "deepdive/checks.hpp"
#include "deepdive/frame.hpp"
#include "deepdive/uzbekistan.hpp"

namespace kova {
namespace {

TEST(DeepDiveFormatters, PairsGapsAndTriples) {
    const std::array<SourceRow, 2> pairs = {{{"A", "B"}, {"C", "D"}}};
    EXPECT_EQ(join(format_dash_pairs(pairs), "; "), "A - B; C - D");
    EXPECT_TRUE(format_dash_pairs({}).empty());

    const std::array<std::string_view, 1> gap = {"x"};
    const auto gaps = format_gap_lines(gap);
    ASSERT_EQ(gaps.size(), 1u);
    EXPECT_EQ(gaps[0].text, "Gap: x");
    EXPECT_TRUE(gaps[0].ok);
    EXPECT_TRUE(format_gap_lines({}).empty());

    std::vector<CableCardLine> lines = {{"one", true}, {"two", false}};
    const std::array<GoverningRow, 1> row = {{{"Supply", "Rule 3", "60 Hz"}}};
    format_dash_triples(row, lines);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "one");
    EXPECT_FALSE(lines[1].ok);
    EXPECT_EQ(lines[2].text, "Supply - Rule 3: 60 Hz");
    EXPECT_TRUE(lines[2].ok);

    // Inserted texts go in as they are: a "{}" or a line break stays.
    const std::array<SourceRow, 1> odd = {{{"a {} b", "c\nd"}}};
    EXPECT_EQ(format_dash_pairs(odd)[0], "a {} b - c\nd");
    const std::array<GoverningRow, 1> odd_row = {{{"{}", " x ", "y\n"}}};
    std::vector<CableCardLine> none;
    format_dash_triples(odd_row, none);
    EXPECT_EQ(none[0].text, "{} -  x : y\n");
}

TEST(DeepDiveFormatters, SourcesLineCountsItsRows) {
    std::vector<SourceRow> rows(11, SourceRow{"T", "U"});
    const std::string line = sources_line("Sources ({}): {}", rows);
    EXPECT_TRUE(line.starts_with("Sources (11): T - U; T - U")) << line;
    EXPECT_EQ(sources_line("Sources ({}): {}", std::span<const SourceRow>(rows.data(), 1)), "Sources (1): T - U");
}

TEST(DeepDiveFill, PlaceholdersInOrderWithSurplusOnEitherSide) {
    struct Case {
        std::string_view tmpl;
        std::vector<std::string> values;
        std::string want;
    };
    const Case cases[] = {
        {"{} / {} V", {"115", "230"}, "115 / 230 V"},
        {"{} V", {"1", "2", "3"}, "1 V"},              // surplus values dropped
        {"{} to {} V", {"109"}, "109 to {} V"},        // surplus placeholders stay
        {"{}{}", {"{}", "x"}, "{}x"},                  // an inserted "{}" stays literal
        {"a{}b", {"line\nbreak"}, "aline\nbreakb"},
        {"{:.2} V", {"1.50"}, "{:.2} V"},              // only "{}" is a placeholder here
        {"no placeholder", {"x"}, "no placeholder"},
    };
    for (const Case& c : cases) EXPECT_EQ(fill_braces(c.tmpl, c.values), c.want) << c.tmpl;

    // The precision forms only say how the caller formatted the value.
    EXPECT_EQ(fill_precision_braces("lead {:.2} ohm / electrode {:.1} ohm", {"0.80", "18.0"}),
              "lead 0.80 ohm / electrode 18.0 ohm");
    EXPECT_EQ(fill_precision_braces("{} {:.1} {:.2} {:.3}", {"a", "b", "c", "d"}), "a b c {:.3}");
    EXPECT_EQ(fill_precision_braces("{:.2} and {}", {"9.86"}), "9.86 and {}");
}

TEST(DeepDiveFill, SplitLinesDropsTheCarriageReturn) {
    EXPECT_EQ(split_lines("1. a\r\n2. b\n3. c"), (std::vector<std::string>{"1. a", "2. b", "3. c"}));
    EXPECT_EQ(split_lines("one"), (std::vector<std::string>{"one"}));
}

TEST(DeepDiveTags, TagBecomesVerdictFirstMatchWins) {
    static constexpr TagRule PAGE[] = {
        {"RECORDED: ", CardOutcome::Info, true, "Recorded, not judged: {}"},
        {"PASS on the leaflet: ", CardOutcome::Pass, true, "Caution: {}"},
        {"FAIL against the board: ", CardOutcome::Fail, false},
    };
    struct Case {
        std::string_view message;
        CardOutcome outcome;
        std::string_view text;
    };
    const Case cases[] = {
        {"PASS: fine.", CardOutcome::Pass, "fine."},
        {"FAIL: low.", CardOutcome::Fail, "low."},
        {"UNVERIFIED: enter it.", CardOutcome::Info, "enter it."},
        {"RECORDED: 4.99 megohm.", CardOutcome::Info, "Recorded, not judged: 4.99 megohm."},
        {"PASS on the leaflet: 30 mA.", CardOutcome::Pass, "Caution: 30 mA."},
        {"FAIL against the board: 4 megohm.", CardOutcome::Fail, "FAIL against the board: 4 megohm."},
        {"PASS:no space", CardOutcome::Info, "PASS:no space"},
        {"", CardOutcome::Info, ""},
        {"Inside the band.", CardOutcome::Info, "Inside the band."},
    };
    for (const Case& c : cases) {
        const auto [outcome, text] = verdict_from_tag(c.message, PAGE);
        EXPECT_EQ(outcome, c.outcome) << c.message;
        EXPECT_EQ(text, c.text) << c.message;
    }
    // Without page rules a page tag is just text.
    EXPECT_EQ(verdict_from_tag("RECORDED: x").first, CardOutcome::Info);
    EXPECT_EQ(verdict_from_tag("RECORDED: x").second, "RECORDED: x");
}

TEST(DeepDiveNumbers, MessageNumbersRoundHalvesAwayFromZero) {
    struct Case {
        double x;
        std::string_view want;
    };
    for (const Case c : {Case{2.5, "2.5"}, Case{30.0, "30"}, Case{1666.6666667, "1666.67"}, Case{0.125, "0.13"},
                         Case{-0.125, "-0.13"}, Case{-0.001, "0"}, Case{49.98, "49.98"}}) {
        EXPECT_EQ(msg_num(c.x), c.want) << c.x;
    }
    EXPECT_EQ(fixed_num(9.856, 2), "9.86");
    EXPECT_EQ(fixed_num(0, 2), "0.00");
    EXPECT_EQ(nec_supply_headline("{} / {} V 1-phase, {}Y/{} V and {}Y/{} V 3-phase, {} Hz", 1.732),
              "120 / 240 V 1-phase, 208Y/120 V and 480Y/277 V 3-phase, 60 Hz");
}

TEST(DeepDiveChecks, ReadingsAgainstCeilingsAndMinimums) {
    struct Case {
        std::optional<double> value;
        bool zero_reads;
        Reading ceiling_2, minimum_2;
    };
    const Case cases[] = {
        {std::nullopt, true, Reading::Absent, Reading::Absent},
        {-1.0, true, Reading::NotReading, Reading::NotReading},
        {0.0, false, Reading::NotReading, Reading::NotReading},
        {0.0, true, Reading::Within, Reading::Outside},
        {2.0, false, Reading::Within, Reading::Within},
        {2.01, false, Reading::Outside, Reading::Within},
        {1.99, true, Reading::Within, Reading::Outside},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(against_ceiling(c.value, 2.0, c.zero_reads), c.ceiling_2) << c.value.value_or(-99);
        EXPECT_EQ(against_minimum(c.value, 2.0, c.zero_reads), c.minimum_2) << c.value.value_or(-99);
    }
    EXPECT_EQ(against_ceiling(4.0 + 1e-9, 4.0, true, LIMIT_ALLOWANCE), Reading::Within);

    const auto tv = touch_voltage_check(1666.67, 30);
    ASSERT_TRUE(tv);
    EXPECT_FALSE(tv->within);  // 1666.67 > 50 / 0.03 = 1666.666...
    EXPECT_TRUE(touch_voltage_check(1666, 30)->within);
    for (double bad : {0.0, -30.0}) EXPECT_FALSE(touch_voltage_check(20, bad)) << bad;

    // The two limbs: I 10 A, 10 m and 20 m at 7.41 ohm/km on 115 V single-phase.
    const TwoLimbDrop d = two_limb_drop(115, false, 10, 10, 20, 7.41);
    EXPECT_NEAR(d.feeder_v, 1.482, 1e-12);
    EXPECT_NEAR(d.branch_v, 2.964, 1e-12);
    EXPECT_NEAR(d.total_pct(), 3.8660869565, 1e-9);
    EXPECT_FALSE(judged_drop(115, false, {10.0, 10.0, 20.0, 0.0}));
    EXPECT_FALSE(judged_drop(115, false, {-1.0, 10.0, 20.0, 7.41}));
    EXPECT_FALSE(judged_drop(115, false, {10.0, std::nullopt, 20.0, 7.41}));
    EXPECT_TRUE(judged_drop(115, false, {0.0, 0.0, 0.0, 7.41}));
}

// Each page's English defaults must be the texts the English table holds,
// so a first start without a table shows what the table would.
TEST(DeepDiveTexts, EnglishDefaultsMatchTheEnglishTable) {
    std::vector<Keyed> all;
    for (auto span : {bb_keyed_texts(), ky_keyed_texts(), uz_keyed_texts()}) {
        all.insert(all.end(), span.begin(), span.end());
    }
    int held = 0;
    for (const Keyed& k : all) {
        // The table's English title and Cayman subtitle are shorter by design.
        if (k.key == "page.uz_check" || k.key == "s180.ky_page_subtitle") continue;
        const std::string english = tr_or(k.key, k.en, "English");
        EXPECT_EQ(english, k.en) << k.key;
        if (lookup_translation("English", k.key)) ++held;
    }
    EXPECT_GT(held, 150);  // most of them are in the table
    EXPECT_EQ(tr_or("page.uz_check", "-", "English"), "Uzbekistan \u2014 PUE (EUQ) + ShNK 2.04.17");
    const std::string table = tr_or("s180.ky_page_subtitle", "-", "English");
    EXPECT_TRUE(table.ends_with("No Cayman instrument prints a voltage or frequency tolerance.")) << table;
    EXPECT_LT(table.size(), ky_subtitle(english_only()).size());
}

}  // namespace
}  // namespace kova
