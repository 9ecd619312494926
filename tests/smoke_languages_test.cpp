// The real program under X, in four UI languages and in a light and a dark
// theme: it starts, draws, and the screenshots are kept under build/ for a
// look (the glyph coverage itself is checked headless in appearance_glyphs_test).
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <spawn.h>
#include <stb_image_write.h>
#include <sys/wait.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Shot {
    int w = 0, h = 0;
    std::vector<unsigned char> rgb;
};

Shot grab(Display* dpy, int w, int h) {
    Shot s{w, h, {}};
    XImage* img = XGetImage(dpy, DefaultRootWindow(dpy), 0, 0, w, h, AllPlanes, ZPixmap);
    if (img == nullptr) return s;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const unsigned long p = XGetPixel(img, x, y);
            s.rgb.push_back(static_cast<unsigned char>((p & img->red_mask) >> 16));
            s.rgb.push_back(static_cast<unsigned char>((p & img->green_mask) >> 8));
            s.rgb.push_back(static_cast<unsigned char>(p & img->blue_mask));
        }
    }
    XDestroyImage(img);
    return s;
}

std::size_t colours(const Shot& s) {
    std::set<unsigned> c;
    for (std::size_t i = 0; i + 2 < s.rgb.size(); i += 3 * 7) c.insert((s.rgb[i] << 16) | (s.rgb[i + 1] << 8) | s.rgb[i + 2]);
    return c.size();
}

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
        std::ofstream(dir / "appdata" / "KorvaneAssistant" / "config.json")
            << "{\n  \"country_idx\": 0,\n  \"country_name\": \"" << c.country << "\",\n  \"countries_v\": 1,\n"
            << "  \"standard\": \"" << c.standard << "\",\n  \"theme\": \"" << c.theme << "\",\n  \"font\": \"Segoe UI\",\n"
            << "  \"font_size\": 14.0,\n  \"language\": \"" << c.language << "\",\n  \"fields\": [],\n"
            << "  \"footer_net\": false,\n  \"licence\": {\n    \"name\": \"\",\n    \"surname\": \"\",\n"
            << "    \"email\": \"\",\n    \"cellular\": \"\"\n  },\n  \"calc_dir\": \"\"\n}";
        std::vector<std::string> env;
        for (char** e = environ; *e != nullptr; ++e) {
            const std::string kv = *e;
            if (kv.rfind("APPDATA=", 0) != 0 && kv.rfind("HOME=", 0) != 0) env.push_back(kv);
        }
        env.push_back("APPDATA=" + (dir / "appdata").string());
        env.push_back("HOME=" + dir.string());
        env.push_back("LIBGL_ALWAYS_SOFTWARE=1");
        std::vector<char*> envp;
        for (auto& s : env) envp.push_back(s.data());
        envp.push_back(nullptr);
        std::string program = KOVA_PROGRAM;
        char* argv[] = {program.data(), nullptr};
        const auto start = Clock::now();
        pid_t pid = 0;
        ASSERT_EQ(posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, envp.data()), 0);
        double first_ms = -1;
        while (Clock::now() - start < std::chrono::seconds(20)) {
            int status = 0;
            ASSERT_EQ(waitpid(pid, &status, WNOHANG), 0) << c.language << ": the program ended early";
            if (colours(grab(dpy, 1280, 820)) > 8) {
                first_ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        ASSERT_GE(first_ms, 0) << c.language << ": no frame within 20 s";
        std::printf("%s, %s: first frame after %.0f ms\n", c.language, c.theme, first_ms);
        std::this_thread::sleep_for(std::chrono::milliseconds(2500));
        const Shot shot = grab(dpy, 1280, 820);
        EXPECT_GT(colours(shot), 8u) << c.language;
        const std::string out = (fs::path(KOVA_ARTIFACT_DIR) / c.file).string();
        stbi_write_png(out.c_str(), shot.w, shot.h, 3, shot.rgb.data(), shot.w * 3);
        kill(pid, SIGTERM);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << c.language;
    }
    XCloseDisplay(dpy);
}

}  // namespace
