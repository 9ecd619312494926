// config.json: the strict reader, the exact writer and what start-up does
// with good, old, broken and hostile files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "core/countries.hpp"
#include "core/settings.hpp"
#include "platform/platform.hpp"
#include "support/first_start.hpp"
#include "support/harness.hpp"

namespace kova {
namespace {

namespace fs = std::filesystem;


std::string read_all(const fs::path& p) { return kova::platform::read_file(p, 64u << 20).value_or(""); }

void write_all(const fs::path& p, const std::string& s) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << s;
}

// Start-up as the program runs it: read, resolve, create.
std::unique_ptr<App> start(const std::vector<std::string>& args = {"korvane-assistant"}) {
    return create_app(with_resolved_country(load_settings()), parse_page_option(args));
}

TEST(SettingsReader, AcceptsAndRejects) {
    const char* minimal = R"({"country_idx": 3, "standard": "IEC", "theme": "", "font": "", "language": "English"})";
    auto p = parse_preferences(minimal);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->countries_v, 0);
    EXPECT_EQ(COUNTRIES[resolve_country(*p)], "Argentina");  // index 3 of the older list
    EXPECT_EQ(p->font_size, 0.0f);
    EXPECT_FALSE(p->footer_net);

    auto arr = parse_preferences(R"([0, "Albania", 1, "NEC", "dark", "Segoe UI", 16.0, "English"])");
    ASSERT_TRUE(arr);
    EXPECT_EQ(arr->theme, "dark");
    EXPECT_EQ(arr->font_size, 16.0f);
    EXPECT_TRUE(arr->fields.empty());

    const char* rejected[] = {
        R"({"country_idx": 3, "standard": "IEC", "theme": "", "font": ""})",  // language missing
        R"({"country_idx": 3, "standard": "IEC", "theme": "", "theme": "", "font": "", "language": "English"})",
        "\xEF\xBB\xBF{\"country_idx\": 3, \"standard\": \"IEC\", \"theme\": \"\", \"font\": \"\", \"language\": \"x\"}",
        R"([0, "Albania"])",
        R"({"country_idx": -1, "standard": "IEC", "theme": "", "font": "", "language": "English"})",
        R"({"country_idx": 1.5, "standard": "IEC", "theme": "", "font": "", "language": "English"})",
        R"({"country_idx": 1, "standard": null, "theme": "", "font": "", "language": "English"})",
        R"({"country_idx": 1, "countries_v": 256, "standard": "NEC", "theme": "", "font": "", "language": "English"})",
        R"({"country_idx": 1, "standard": "NEC", "theme": "", "font": "", "language": "English"} x)",
        R"({"country_idx": 1, "standard": "NEC", "theme": "", "font": "", "language": "English", "fields": [{"key": "a"}]})",
        R"({"country_idx": 1, "standard": "NEC", "theme": "", "font": "", "language": "English", "footer_net": 1})",
        R"([0, "a", 1, "NEC", "", "", 1.0, "English", [], false, {}, "", "extra"])",
        "", "null", "42", "\"text\"", "{", "[",
    };
    for (const char* text : rejected) EXPECT_FALSE(parse_preferences(text)) << text;

    // Unknown keys are skipped; both record forms are read.
    auto extra = parse_preferences(
        R"({"telemetry": true, "country_idx": 1, "standard": "NEC", "theme": "", "font": "", "language": "English",
            "fields": [{"key": "hk_zs", "value": "0.8", "note": 1}, ["nec_amp_ccc", "4"]],
            "licence": ["Ada", "Lovelace"]})");
    ASSERT_TRUE(extra);
    ASSERT_EQ(extra->fields.size(), 2u);
    EXPECT_EQ(extra->fields[1].value, "4");
    EXPECT_EQ(extra->licence.surname, "Lovelace");
}

TEST(SettingsWriter, RoundTripsExactly) {
    Preferences p;
    p.country_idx = 0;
    p.country_name = "Albania";
    p.countries_v = 1;
    p.standard = "NEC";
    p.theme = "system";
    p.font = "Segoe UI";
    p.font_size = 14.0f;
    p.language = "Albanian";
    EXPECT_EQ(serialize_preferences(p), FIRST_START_CONFIG);

    p.fields = {{"hk_zs", "0.8"}, {"note", "a \"quoted\"\\ line\n\ttab\x01"}};
    p.licence.name = "Zoë";
    p.font_size = 14.5f;
    const std::string text = serialize_preferences(p);
    EXPECT_NE(text.find("\"font_size\": 14.5,"), std::string::npos);
    EXPECT_NE(text.find(R"("value": "a \"quoted\"\\ line\n\ttab\u0001")"), std::string::npos);
    const auto back = parse_preferences(text);
    ASSERT_TRUE(back);
    EXPECT_TRUE(preferences_equal(p, *back));
    EXPECT_EQ(serialize_preferences(*back), text);
}

TEST(SettingsFile, FirstStartWritesDefaultsAndIdleFramesDoNotRewrite) {
    ScratchHome home("settings_first_start");
    auto app = start();
    EXPECT_EQ(COUNTRIES[app->country], "Albania");
    EXPECT_EQ(app->standard, Standard::NEC);
    EXPECT_EQ(app->theme, "system");
    EXPECT_EQ(app->font, "Segoe UI");
    EXPECT_EQ(app->font_size, 14.0f);
    EXPECT_EQ(app->page, Page::wire_sizing);
    EXPECT_TRUE(app->config_missing);
    EXPECT_EQ(read_all(home.config_file()), FIRST_START_CONFIG);

    const auto written = fs::last_write_time(home.config_file());
    write_all(home.config_file(), std::string(FIRST_START_CONFIG));  // same bytes, to spot a rewrite by time
    const auto before = fs::last_write_time(home.config_file());
    run_app_frames(*app, 3);
    EXPECT_EQ(fs::last_write_time(home.config_file()), before);
    (void)written;

    // A change reaches the file within the frame.
    app->theme = "dark";
    run_app_frames(*app, 1);
    EXPECT_NE(read_all(home.config_file()).find("\"theme\": \"dark\""), std::string::npos);
}

TEST(SettingsFile, CountryResolution) {
    struct Case {
        const char* json;
        const char* country;
    } cases[] = {
        {R"({"country_idx": 5, "country_name": "  germany ", "countries_v": 1, "standard": "NEC", "theme": "", "font": "", "language": ""})", "Germany"},
        {R"({"country_idx": 129, "countries_v": 0, "standard": "NEC", "theme": "", "font": "", "language": ""})", "Armenia"},
        {R"({"country_idx": 129, "countries_v": 1, "standard": "NEC", "theme": "", "font": "", "language": ""})", "Zambia"},
        {R"({"country_idx": 500, "country_name": "", "countries_v": 1, "standard": "NEC", "theme": "", "font": "", "language": ""})", "Zimbabwe"},
        {R"({"country_idx": 7, "country_name": "Atlantis", "countries_v": 1, "standard": "NEC", "theme": "", "font": "", "language": ""})", "Bahamas"},
    };
    for (const auto& c : cases) {
        ScratchHome home("settings_country");
        write_all(home.config_file(), c.json);
        auto app = start();
        EXPECT_EQ(COUNTRIES[app->country], c.country) << c.json;
    }
}

TEST(SettingsFile, StoredValuesApplyAndSurviveAnIdleStart) {
    ScratchHome home("settings_stored");
    const std::string text = R"({
  "country_idx": 40,
  "country_name": "Germany",
  "countries_v": 1,
  "standard": "VDE0100",
  "theme": "",
  "font": "",
  "font_size": 0.0,
  "language": "German",
  "fields": [
    {
      "key": "nec_amp_ccc",
      "value": "6"
    },
    {
      "key": "hk_zs",
      "value": ""
    },
    {
      "key": "unknown_key",
      "value": "kept"
    }
  ],
  "footer_net": false,
  "licence": {
    "name": "Ada",
    "surname": "Lovelace",
    "email": "ada@example.org",
    "cellular": "+44 1"
  },
  "calc_dir": ""
})";
    write_all(home.config_file(), text);
    auto app = start();
    EXPECT_EQ(app->standard, Standard::VDE0100);
    EXPECT_EQ(app->theme, "system");
    EXPECT_EQ(app->font_size, 14.0f);
    EXPECT_EQ(app->nec_amp_ccc_text, "6");
    EXPECT_EQ(app->hk_zs_text, "");  // an empty saved value leaves the initial text
    EXPECT_EQ(app->licence.email, "ada@example.org");
    run_app_frames(*app, 2);
    // The frame found nothing to change except the defaults it fills in.
    const std::string after = read_all(home.config_file());
    EXPECT_NE(after.find("\"unknown_key\""), std::string::npos);
    EXPECT_NE(after.find("\"ada@example.org\""), std::string::npos);
}

TEST(SettingsFile, UnusableFilesAreKeptAsBackupAndDefaultsUsed) {
    std::mt19937 rng(7);
    std::string binary(4096, '\0');
    for (char& c : binary) c = static_cast<char>(rng());
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const std::string deep_value =
        "{\"country_idx\": 1, \"x\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
    const std::string huge = "{\"country_idx\": 1, \"x\": \"" + std::string(6u << 20, 'a') + "\"}";
    const std::string cases[] = {
        binary,
        deep,
        deep_value,
        huge,
        R"({"country_idx": "one", "standard": "NEC", "theme": "", "font": "", "language": ""})",
        R"({"country_idx": 1, "country_idx": 2, "standard": "NEC", "theme": "", "font": "", "language": ""})",
        "{\"country_idx\": 1, \"standard\": \"\xC3\x28\", \"theme\": \"\", \"font\": \"\", \"language\": \"\"}",
    };
    for (const auto& bad : cases) {
        ScratchHome home("settings_bad");
        write_all(home.config_file(), bad);
        auto app = start();
        EXPECT_EQ(COUNTRIES[app->country], "Albania");
        EXPECT_EQ(app->standard, Standard::NEC);
        fs::path bak = home.config_file();
        bak += ".bak";
        EXPECT_EQ(read_all(bak), bad) << "the unusable file is kept";
        EXPECT_EQ(read_all(home.config_file()), FIRST_START_CONFIG);
    }
}

TEST(SettingsFile, FontSizeIsKeptSane) {
    EXPECT_EQ(effective_font_size(0.0f), 14.0f);
    EXPECT_EQ(effective_font_size(-3.0f), 14.0f);
    EXPECT_EQ(effective_font_size(std::numeric_limits<float>::quiet_NaN()), 14.0f);
    EXPECT_EQ(effective_font_size(13.0f), 13.0f);
    EXPECT_EQ(effective_font_size(1e30f), MAX_FONT_SIZE);
    EXPECT_EQ(effective_font_size(1.0f), MIN_FONT_SIZE);
}

TEST(SettingsFile, ReadOnlyFolderReportsOncePerChange) {
    if (geteuid() == 0) GTEST_SKIP() << "root ignores folder permissions";
    ScratchHome home("settings_readonly");
    auto app = start();
    fs::permissions(home.config_file().parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
    testing::internal::CaptureStderr();
    app->theme = "light";
    run_app_frames(*app, 3);
    const std::string err = testing::internal::GetCapturedStderr();
    fs::permissions(home.config_file().parent_path(), fs::perms::owner_all);
    EXPECT_EQ(err.find("failed to save preferences: "), 0u);
    EXPECT_EQ(err.find("failed to save preferences: ", 1), std::string::npos);
}

TEST(SavedFields, SetAndCompare) {
    std::vector<SavedField> fields;
    set_saved_field(fields, "hk_zs", "0.8");
    set_saved_field(fields, "hk_zs", "0.9");
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_EQ(fields[0].value, "0.9");
    set_saved_field(fields, "md_motors", "10");
    EXPECT_EQ(fields.size(), 2u);
    calc_dir_set("  /tmp/calcs  ");
    EXPECT_EQ(calc_dir_get(), "/tmp/calcs");
    calc_dir_set("");
}

// What the command line asked for and could not get is said on the standard
// error stream; the default page opens all the same.
TEST(CommandLine, HelpAndUnknownPageKeys) {
    using Args = std::vector<std::string>;
    struct Case {
        Args args;
        bool help;
        std::string warnings;
    };
    const std::string unknown = " for --page (--page list prints the keys); opening the default page\n";
    const Case cases[] = {
        {{"p", "--help"}, true, ""},
        {{"p", "-h", "--page", "list"}, true, ""},
        {{"p", "--page", "nosuch"}, false, "unknown page key \"nosuch\"" + unknown},
        {{"p", "--page", "Wire_Sizng", "--page", "zzz"}, false,
         "unknown page key \"Wire_Sizng\"" + unknown + "unknown page key \"zzz\"" + unknown},
        {{"p", "--page", "nosuch", "--page", "help"}, false, ""},  // a later key opened a page
        {{"p", "--page"}, false, "--page needs a page key (--page list prints the keys); opening the default page\n"},
        {{"p"}, false, ""},
    };
    for (const Case& c : cases) {
        const PageOption option = parse_page_option(c.args);
        EXPECT_EQ(option.help, c.help) << c.args.size();
        EXPECT_EQ(page_option_warnings(option), c.warnings);
    }
    const std::string usage = usage_text();
    EXPECT_NE(usage.find("--page KEY"), std::string::npos);
    EXPECT_NE(usage.find("--page list"), std::string::npos);
    EXPECT_NE(usage.find(config_path().string()), std::string::npos);
}

TEST(CommandLine, PageOption) {
    using Args = std::vector<std::string>;
    EXPECT_EQ(parse_page_option(Args{"p", "--page", "WIRE_SIZING"}).page, Page::wire_sizing);
    EXPECT_FALSE(parse_page_option(Args{"p", "--page", "page.wire_sizing"}).page);
    EXPECT_EQ(parse_page_option(Args{"p", "--page", "nope", "--page", "help"}).page, Page::help);
    EXPECT_FALSE(parse_page_option(Args{"p", "--page"}).page);
    EXPECT_FALSE(parse_page_option(Args{"p", "--PAGE", "help"}).page);
    EXPECT_TRUE(parse_page_option(Args{"p", "--page", "LIST"}).list);
    EXPECT_FALSE(parse_page_option(Args{"p", "--page", "help", "--page", "list"}).list);
    const std::string list = page_list_text();
    EXPECT_EQ(list.substr(0, 9), "rcd_type\n");
    EXPECT_EQ(std::count(list.begin(), list.end(), '\n'), 207);

    ScratchHome home("settings_page_option");
    auto app = start({"korvane-assistant", "--page", "Help"});
    EXPECT_EQ(app->page, Page::help);
}

}  // namespace
}  // namespace kova
