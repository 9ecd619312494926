// Page-visit counts through whole frames: the file written when the opt-in
// is switched off, byte for byte, and the line shown when it cannot be written.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "core/text.hpp"
#include "platform/platform.hpp"
#include "support/harness.hpp"
#include "ui/shell/appearance.hpp"

namespace kova {
namespace {

namespace fs = std::filesystem;

const std::string HEADER =
    "# KOVA telemetry (opt-in, aggregated, anonymous)\n"
    "# app_version=v0.1.209, build=209\n"
    "key,count\n";

class TelemetryFile : public ::testing::Test {
protected:
    void SetUp() override {
        dir = home.path() / "not" / "yet" / "there";
        setenv("KOVA_TELEMETRY_DIR", dir.c_str(), 1);
        app = fresh_app();
        run_app_frames(*app, 1);
    }
    void TearDown() override { unsetenv("KOVA_TELEMETRY_DIR"); }

    void visit(std::initializer_list<Page> pages) {
        for (Page p : pages) {
            app->page = p;
            run_app_frames(*app, 1);
        }
    }
    void opt(bool on) {
        app->telemetry_opt_in = on;
        run_app_frames(*app, 1);
    }
    std::string file() const { return platform::read_file(dir / "telemetry.csv", 1 << 20).value_or("<none>"); }

    ScratchHome home{"telemetry_file"};
    fs::path dir;
    std::unique_ptr<App> app;
};

TEST_F(TelemetryFile, OnAndOffWithoutAPageChangeWritesTheHeaderOnly) {
    opt(true);
    opt(false);
    EXPECT_EQ(file(), HEADER);  // the missing parent folders were made
    EXPECT_EQ(app->telemetry_error, "");
}

TEST_F(TelemetryFile, VisitsAreCountedInKeyOrderAcrossPeriods) {
    app->page = Page::breaker_sizing;
    opt(true);  // the page shown when switching on is not counted
    visit({Page::wire_sizing, Page::bathroom_zones, Page::wire_sizing});
    opt(false);
    EXPECT_EQ(file(), HEADER + "page.page.bathroom_zones,1\npage.page.wire_sizing,2\n");

    visit({Page::breaker_sizing});  // not recording
    opt(true);
    visit({Page::wire_sizing, Page::breaker_sizing});
    opt(false);
    EXPECT_EQ(file(), HEADER + "page.page.bathroom_zones,1\npage.page.breaker_sizing,1\npage.page.wire_sizing,3\n");
}

TEST_F(TelemetryFile, AFailedWriteIsShownUnderTheOptIn) {
    // A folder below a plain file cannot be made, whoever runs the test.
    const fs::path blocker = home.path() / "blocker";
    std::ofstream(blocker) << "x";
    setenv("KOVA_TELEMETRY_DIR", (blocker / "sub").c_str(), 1);
    opt(true);
    visit({Page::breaker_sizing});
    opt(false);
    ASSERT_NE(app->telemetry_error, "");
    EXPECT_TRUE(starts_with(app->telemetry_error, "The page-visit counts could not be saved to ")) << app->telemetry_error;

    app->page = Page::preferences;
    std::vector<std::string> shown;
    set_shown_text_sink(&shown);
    run_app_frames(*app, 2);
    set_shown_text_sink(nullptr);
    EXPECT_NE(std::find(shown.begin(), shown.end(), app->telemetry_error), shown.end());

    // The counts were kept: the next switch-off writes them and the line goes.
    setenv("KOVA_TELEMETRY_DIR", dir.c_str(), 1);
    opt(true);
    opt(false);
    EXPECT_EQ(app->telemetry_error, "");
    EXPECT_EQ(file(), HEADER + "page.page.breaker_sizing,1\n");
}

}  // namespace
}  // namespace kova
