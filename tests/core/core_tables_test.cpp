// The fixed tables every other part identifies things by: standards,
// countries, languages and pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/countries.hpp"
#include "core/pages.hpp"
#include "core/standards.hpp"

namespace kova {
namespace {

TEST(Standards, EveryCodeRoundTrips) {
    std::set<std::string_view> codes;
    for (std::size_t i = 0; i < STANDARD_COUNT; ++i) {
        const auto s = static_cast<Standard>(i);
        EXPECT_EQ(parse_standard_code(standard_code(s)), s) << standard_code(s);
        codes.insert(standard_code(s));
    }
    EXPECT_EQ(codes.size(), STANDARD_COUNT);
}

TEST(Standards, ParseIsExactAndFallsBackToNec) {
    const std::pair<std::string_view, Standard> cases[] = {
        {"BS7671", Standard::BS7671}, {"bs7671", Standard::NEC}, {" NEC", Standard::NEC},
        {"NEC ", Standard::NEC},      {"", Standard::NEC},       {"IEC", Standard::IEC},
        {"GB", Standard::GB},         {"FJELECREG2019", Standard::FJELECREG2019},
    };
    for (const auto& [text, want] : cases) EXPECT_EQ(parse_standard_code(text), want) << "'" << text << "'";
    EXPECT_EQ(static_cast<int>(Standard::GB), 23);
    EXPECT_EQ(static_cast<int>(Standard::NEC), 9);
    EXPECT_EQ(static_cast<int>(Standard::BONB777), 111);
}

TEST(Standards, SelectorOrderAndHomeCountries) {
    std::set<Standard> seen(ALL_STANDARDS.begin(), ALL_STANDARDS.end());
    EXPECT_EQ(seen.size(), STANDARD_COUNT);
    EXPECT_EQ(ALL_STANDARDS.front(), Standard::NEC);
    EXPECT_EQ(ALL_STANDARDS.back(), Standard::KYNEC);
    const auto pos = [](Standard s) { return std::find(ALL_STANDARDS.begin(), ALL_STANDARDS.end(), s) - ALL_STANDARDS.begin(); };
    EXPECT_EQ(pos(Standard::BONB777), pos(Standard::ECNECSBIE) + 1);
    EXPECT_EQ(pos(Standard::DBNV2523), pos(Standard::BONB777) + 1);
    for (int v = 0; v <= 8; ++v) EXPECT_EQ(pos(static_cast<Standard>(v)), pos(Standard::DZDTRE101) + 1 + v);

    EXPECT_EQ(standard_country(Standard::IEC), "IEC (International)");
    EXPECT_FALSE(country_index("IEC (International)"));
    EXPECT_EQ(standard_name(Standard::NIN2020), "NIN 2025 (Switzerland)");
    EXPECT_EQ(standard_country(Standard::TT171), "Trinidad and Tobago");
    // Every other standard's home country is a listed country of its own.
    std::set<std::string_view> homes;
    for (std::size_t i = 0; i < STANDARD_COUNT; ++i) {
        const auto s = static_cast<Standard>(i);
        if (s == Standard::IEC) continue;
        EXPECT_TRUE(country_index(standard_country(s))) << standard_country(s);
        homes.insert(standard_country(s));
    }
    EXPECT_EQ(homes.size(), STANDARD_COUNT - 1);
}

TEST(Standards, RecommendedStandardByCountry) {
    const std::pair<std::string_view, Standard> cases[] = {
        {"Trinidad and Tobago", Standard::TT171},  {"Bosnia and Herzegovina", Standard::BAPRAVILNIK},
        {"Turks and Caicos Islands", Standard::TCNEC}, {"Papua New Guinea", Standard::PNGS1022},
        {"Dominican Republic", Standard::NEC},     {"North Macedonia", Standard::IEC},
        {"Montenegro", Standard::IEC},             {"Gulf (UAE)", Standard::DEWA2017},
        {"Hong Kong SAR", Standard::EMSDCOP},      {"UAE", Standard::IEC},
        {"Hong Kong", Standard::IEC},              {"chile", Standard::IEC},
        {"Chile", Standard::RIC2021},              {"New Zealand", Standard::ASNZS3000},
        {"Belarus", Standard::PUE},                {"Barbados", Standard::BS7671},
        {"IEC (International)", Standard::IEC},    {"", Standard::IEC},
    };
    for (const auto& [country, want] : cases) EXPECT_EQ(recommended_standard(country), want) << country;
    // Every standard is recommended somewhere.
    std::set<Standard> recommended;
    for (auto c : COUNTRIES) recommended.insert(recommended_standard(c));
    EXPECT_EQ(recommended.size(), STANDARD_COUNT);
}

TEST(Standards, ConductorIndexClamp) {
    EXPECT_EQ(clamp_size_idx(12, Standard::NEC), 12u);
    EXPECT_EQ(clamp_size_idx(13, Standard::NEC), 12u);
    EXPECT_EQ(clamp_size_idx(12, Standard::IEC), 10u);
    EXPECT_EQ(clamp_size_idx(3, Standard::IEC), 3u);
    EXPECT_EQ(conductor_size_limit(Standard::ECNECSBIE), 13u);
}

TEST(Countries, MigrationFromTheOlderList) {
    EXPECT_EQ(migrate_country_index(129), 4u);  // Armenia
    EXPECT_EQ(COUNTRIES[4], "Armenia");
    EXPECT_FALSE(migrate_country_index(131));
    for (std::size_t i = 0; i < COUNTRY_COUNT; ++i) EXPECT_TRUE(migrate_country_index(i)) << i;
    EXPECT_TRUE(std::is_sorted(COUNTRIES.begin(), COUNTRIES.end()));
}

TEST(Countries, LanguageLists) {
    const auto png = country_languages("Papua New Guinea");
    ASSERT_EQ(png.size(), 2u);
    EXPECT_EQ(png[0], "English");
    EXPECT_EQ(png[1], "Tok Pisin");
    ASSERT_EQ(country_languages("papua new guinea").size(), 1u);
    EXPECT_EQ(country_languages("")[0], "English");
    EXPECT_EQ(country_languages("India").size(), 5u);
    // Index clamped to the list, country clamped to the table.
    EXPECT_EQ(ui_language(*country_index("Spain"), 7), "Galician");
    EXPECT_EQ(ui_language(500, 0), "English");  // Zimbabwe
    EXPECT_EQ(ui_language(0, 0), "Albanian");
}

TEST(Pages, KeysOrderAndAttributes) {
    EXPECT_EQ(page_key(static_cast<Page>(0)), "page.bathroom_zones");
    EXPECT_EQ(page_key(static_cast<Page>(205)), "page.preferences");
    EXPECT_EQ(page_key(static_cast<Page>(206)), "page.help");
    EXPECT_EQ(ALL_PAGES.front(), Page::rcd_type);
    EXPECT_EQ(ALL_PAGES[205], Page::preferences);
    EXPECT_EQ(ALL_PAGES[206], Page::help);
    std::set<Page> seen(ALL_PAGES.begin(), ALL_PAGES.end());
    EXPECT_EQ(seen.size(), PAGE_COUNT);

    std::size_t calculators = 0, reference = 0, system = 0, with_country = 0;
    for (Page p : ALL_PAGES) {
        const auto g = page_group(p);
        calculators += g == NavGroup::Calculators;
        reference += g == NavGroup::Reference;
        system += g == NavGroup::System;
        if (const auto c = page_country(p)) {
            ++with_country;
            EXPECT_EQ(g, NavGroup::Reference);
            EXPECT_TRUE(country_index(*c)) << *c;
        }
    }
    EXPECT_EQ(calculators, 60u);
    EXPECT_EQ(reference, 145u);
    EXPECT_EQ(system, 2u);
    EXPECT_EQ(with_country, 136u);
    EXPECT_EQ(page_icon(Page::sans_verification), "\U0001F9EA");
    EXPECT_EQ(page_icon(Page::motor_cap), "C");
    EXPECT_EQ(page_icon(Page::at_check), "\U0001F1E6\U0001F1F9");
    EXPECT_EQ(page_kind(Page::fj_check), PageKind::ThemeOnly);
    EXPECT_EQ(page_kind(Page::wire_sizing), PageKind::WithApp);
}

}  // namespace
}  // namespace kova
