// Starts the real program in a real window on the X display (Xvfb in CI),
// lets it draw, checks the window is not blank, closes it and checks what it
// left on disk.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/first_start.hpp"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <spawn.h>
#include <stb_image_write.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;


struct Screenshot {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
};

// The top-left region of the screen, where the window opens without a window manager.
std::optional<Screenshot> grab(Display* dpy, int w, int h) {
    XImage* img = XGetImage(dpy, DefaultRootWindow(dpy), 0, 0, w, h, AllPlanes, ZPixmap);
    if (img == nullptr) return std::nullopt;
    Screenshot s{w, h, {}};
    s.rgb.reserve(static_cast<std::size_t>(w) * h * 3);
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

std::size_t distinct_colours(const Screenshot& s) {
    std::set<unsigned> colours;
    for (std::size_t i = 0; i + 2 < s.rgb.size(); i += 3 * 7) {
        colours.insert((s.rgb[i] << 16) | (s.rgb[i + 1] << 8) | s.rgb[i + 2]);
    }
    return colours.size();
}

std::string read_all(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST(SmokeWindow, StartsDrawsAndClosesCleanly) {
    Display* dpy = XOpenDisplay(nullptr);
    if (dpy == nullptr) GTEST_SKIP() << "no X display (run the tests through test.sh)";

    const fs::path dir = fs::path(KOVA_ARTIFACT_DIR) / "smoke-home";
    fs::remove_all(dir);
    fs::create_directories(dir / "appdata");
    fs::create_directories(dir / "home");

    std::vector<std::string> env_store;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string kv = *e;
        if (kv.rfind("APPDATA=", 0) == 0 || kv.rfind("HOME=", 0) == 0 || kv.rfind("XDG_CONFIG_HOME=", 0) == 0) continue;
        env_store.push_back(kv);
    }
    env_store.push_back("APPDATA=" + (dir / "appdata").string());
    env_store.push_back("HOME=" + (dir / "home").string());
    env_store.push_back("LIBGL_ALWAYS_SOFTWARE=1");
    std::vector<char*> envp;
    for (auto& s : env_store) envp.push_back(s.data());
    envp.push_back(nullptr);

    std::string program = KOVA_PROGRAM;
    char* argv[] = {program.data(), nullptr};
    const auto start = Clock::now();
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, envp.data()), 0);

    // Wait for the first drawn frame: the window region stops being uniform.
    std::optional<Screenshot> shot;
    double first_frame_ms = -1;
    while (Clock::now() - start < std::chrono::seconds(20)) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, WNOHANG), 0) << "the program ended early";
        shot = grab(dpy, 1280, 820);
        if (shot && distinct_colours(*shot) > 8) {
            first_frame_ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_GE(first_frame_ms, 0) << "no frame was drawn within 20 s";
    std::printf("time from start to first frame: %.0f ms\n", first_frame_ms);

    // Let it run a few seconds more: it must stay up and keep drawing.
    std::this_thread::sleep_for(std::chrono::seconds(3));
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, WNOHANG), 0) << "the program ended while idle";
    shot = grab(dpy, 1280, 820);
    ASSERT_TRUE(shot);
    EXPECT_GT(distinct_colours(*shot), 8u) << "the window looks blank";
    const std::string artifact = (fs::path(KOVA_ARTIFACT_DIR) / "smoke-screenshot.png").string();
    stbi_write_png(artifact.c_str(), shot->width, shot->height, 3, shot->rgb.data(), shot->width * 3);

    // A close request ends the program normally.
    kill(pid, SIGTERM);
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    XCloseDisplay(dpy);

    EXPECT_EQ(read_all(dir / "appdata" / "KorvaneAssistant" / "config.json"), kova::FIRST_START_CONFIG);
}

TEST(SmokeWindow, PageListNeedsNoDisplay) {
    const fs::path out = fs::path(KOVA_ARTIFACT_DIR) / "page-list.txt";
    const fs::path dir = fs::path(KOVA_ARTIFACT_DIR) / "smoke-list-home";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const auto start = Clock::now();
    const std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY APPDATA='" + dir.string() + "' '" +
                            std::string(KOVA_PROGRAM) + "' --page LIST > '" + out.string() + "'";
    const int rc = std::system(cmd.c_str());
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    std::printf("--page list: %.1f ms\n", ms);
    ASSERT_TRUE(WIFEXITED(rc));
    EXPECT_EQ(WEXITSTATUS(rc), 0);
    const std::string text = read_all(out);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 207);
    EXPECT_EQ(text.substr(0, 9), "rcd_type\n");
    EXPECT_EQ(text.substr(text.size() - 5), "help\n");
    EXPECT_TRUE(fs::is_empty(dir)) << "--page list must write no file";
}

TEST(SmokeWindow, NoDisplayIsAnErrorWithStatusOne) {
    const fs::path dir = fs::path(KOVA_ARTIFACT_DIR) / "smoke-nodisplay-home";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path err = fs::path(KOVA_ARTIFACT_DIR) / "smoke-nodisplay.err";
    const std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY APPDATA='" + dir.string() + "' '" +
                            std::string(KOVA_PROGRAM) + "' 2> '" + err.string() + "'";
    const int rc = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(rc));
    EXPECT_EQ(WEXITSTATUS(rc), 1);
    EXPECT_EQ(read_all(err).rfind("Error: ", 0), 0u) << read_all(err);
}

}  // namespace
