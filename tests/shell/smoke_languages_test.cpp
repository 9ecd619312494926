// The real program under X, in four UI languages and in a light and a dark
// theme: it starts, draws, and the screenshots are kept under build/ for a
// look (the glyph coverage itself is checked headless in appearance_glyphs_test).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/x11_program.hpp"

namespace {

namespace fs = std::filesystem;

struct Case {
    const char* country;
    const char* language;
    const char* theme;
    const char* standard;  // the country's own, so the footer names the country
    const char* file;
};

TEST(SmokeLanguages, ShellDrawsInEachLanguageAndTheme) {
    Display* dpy = XOpenDisplay(nullptr);
    if (dpy == nullptr) GTEST_SKIP() << "no X display (run the tests through test.sh)";
    const Case cases[] = {
        {"Russia", "Russian", "light", "PUE", "shell-russian-light.png"},
        {"Greece", "Greek", "dark", "GrElot60364", "shell-greek-dark.png"},
        {"China", "Chinese (Mandarin)", "light", "GB", "shell-chinese-light.png"},
        {"Egypt", "Arabic", "ocean_dark", "ECP101", "shell-arabic-dark.png"},
    };
    for (const Case& c : cases) {
        const fs::path dir = fs::path(KOVA_ARTIFACT_DIR) / "smoke-lang-home";
        fs::remove_all(dir);
        fs::create_directories(dir / "appdata" / "KorvaneAssistant");
        fs::create_directories(dir / "home");
        std::ofstream(dir / "appdata" / "KorvaneAssistant" / "config.json")
            << "{\n  \"country_idx\": 0,\n  \"country_name\": \"" << c.country << "\",\n  \"countries_v\": 1,\n"
            << "  \"standard\": \"" << c.standard << "\",\n  \"theme\": \"" << c.theme << "\",\n  \"font\": \"Segoe UI\",\n"
            << "  \"font_size\": 14.0,\n  \"language\": \"" << c.language << "\",\n  \"fields\": [],\n"
            << "  \"footer_net\": false,\n  \"licence\": {\n    \"name\": \"\",\n    \"surname\": \"\",\n"
            << "    \"email\": \"\",\n    \"cellular\": \"\"\n  },\n  \"calc_dir\": \"\"\n}";
        kova::x11::Program program(KOVA_PROGRAM, dir);
        ASSERT_TRUE(program.started());
        const auto first_ms = program.wait_first_frame(dpy);
        ASSERT_TRUE(first_ms) << c.language << ": no frame within 20 s, or the program ended";
        std::printf("%s, %s: first frame after %.0f ms\n", c.language, c.theme, *first_ms);
        std::this_thread::sleep_for(std::chrono::milliseconds(2500));
        const auto shot = kova::x11::grab(dpy, 1280, 820);
        ASSERT_TRUE(shot);
        EXPECT_GT(kova::x11::distinct_colours(*shot), 8u) << c.language;
        shot->save_png(fs::path(KOVA_ARTIFACT_DIR) / c.file);
        EXPECT_EQ(program.close(), 0) << c.language;
    }
    XCloseDisplay(dpy);
}

}  // namespace
