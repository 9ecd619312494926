// The real program on the X display (Xvfb under test.sh): start it with its
// own settings folder, wait for its first drawn frame, grab the screen and
// close it as a window manager would.
#pragma once

#include <chrono>
#include <csignal>
#include <filesystem>
#include <optional>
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

namespace kova::x11 {

struct Screenshot {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;

    bool save_png(const std::filesystem::path& file) const {
        return stbi_write_png(file.string().c_str(), width, height, 3, rgb.data(), width * 3) != 0;
    }
};

// The top-left region of the screen, where the window opens without a window manager.
inline std::optional<Screenshot> grab(Display* dpy, int w, int h) {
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

// A blank or single-colour screen has only a handful of colours.
inline std::size_t distinct_colours(const Screenshot& s) {
    std::set<unsigned> colours;
    for (std::size_t i = 0; i + 2 < s.rgb.size(); i += 3 * 7) {
        colours.insert((s.rgb[i] << 16) | (s.rgb[i + 1] << 8) | s.rgb[i + 2]);
    }
    return colours.size();
}

class Program {
public:
    // Starts `program` with APPDATA and HOME pointing into `home`.
    Program(const std::string& program, const std::filesystem::path& home) {
        for (char** e = environ; *e != nullptr; ++e) {
            const std::string kv = *e;
            if (kv.rfind("APPDATA=", 0) == 0 || kv.rfind("HOME=", 0) == 0 || kv.rfind("XDG_CONFIG_HOME=", 0) == 0) {
                continue;
            }
            env_.push_back(kv);
        }
        env_.push_back("APPDATA=" + (home / "appdata").string());
        env_.push_back("HOME=" + (home / "home").string());
        env_.push_back("LIBGL_ALWAYS_SOFTWARE=1");
        std::vector<char*> envp;
        for (auto& s : env_) envp.push_back(s.data());
        envp.push_back(nullptr);
        std::string prog = program;
        char* argv[] = {prog.data(), nullptr};
        start_ = std::chrono::steady_clock::now();
        started_ = posix_spawn(&pid_, prog.c_str(), nullptr, nullptr, argv, envp.data()) == 0;
    }
    ~Program() {
        if (started_ && !reaped_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }

    bool started() const { return started_; }
    bool running() {
        int status = 0;
        return started_ && !reaped_ && waitpid(pid_, &status, WNOHANG) == 0;
    }

    // Milliseconds from start until the window region stops being uniform;
    // none when the program ended or nothing was drawn within `limit`.
    std::optional<double> wait_first_frame(Display* dpy, std::chrono::seconds limit = std::chrono::seconds(20)) {
        while (std::chrono::steady_clock::now() - start_ < limit) {
            if (!running()) return std::nullopt;
            if (auto shot = grab(dpy, 1280, 820); shot && distinct_colours(*shot) > 8) {
                return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return std::nullopt;
    }

    // Asks the program to close as a window manager would; gives its exit status.
    std::optional<int> close() {
        if (!started_ || reaped_) return std::nullopt;
        kill(pid_, SIGTERM);
        int status = 0;
        if (waitpid(pid_, &status, 0) != pid_) return std::nullopt;
        reaped_ = true;
        if (!WIFEXITED(status)) return std::nullopt;
        return WEXITSTATUS(status);
    }

private:
    std::vector<std::string> env_;
    pid_t pid_ = 0;
    bool started_ = false;
    bool reaped_ = false;
    std::chrono::steady_clock::time_point start_;
};

}  // namespace kova::x11
