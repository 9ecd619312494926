#include "platform/platform.hpp"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <mutex>
#include <system_error>
#include <thread>

#include "core/text.hpp"

#ifdef _WIN32
#include <windows.h>
#include <shellapi.h>
#else
#include <csignal>
#include <fcntl.h>
#include <pwd.h>
#include <spawn.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
extern char** environ;
#endif

namespace kova::platform {

namespace fs = std::filesystem;

std::optional<std::string> env_var(const char* name) {
    const char* v = std::getenv(name);
    if (v == nullptr) return std::nullopt;
    std::string s(v);
    if (!is_valid_utf8(s)) return std::nullopt;
    return s;
}

std::optional<fs::path> current_dir() {
    std::error_code ec;
    auto p = fs::current_path(ec);
    if (ec) return std::nullopt;
    return p;
}

std::optional<fs::path> home_dir() {
    if (auto h = env_var("HOME"); h && !h->empty()) return fs::path(*h);
#ifdef _WIN32
    if (auto h = env_var("USERPROFILE"); h && !h->empty()) return fs::path(*h);
#else
    if (const passwd* pw = getpwuid(getuid()); pw != nullptr && pw->pw_dir != nullptr) {
        return fs::path(pw->pw_dir);
    }
#endif
    return std::nullopt;
}

namespace {

DateTime from_tm(const std::tm& t) {
    return DateTime{t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

}  // namespace

DateTime local_now() {
    const std::time_t now = std::time(nullptr);
    std::tm t{};
#ifdef _WIN32
    localtime_s(&t, &now);
#else
    localtime_r(&now, &t);
#endif
    return from_tm(t);
}

DateTime utc_now() {
    const std::time_t now = std::time(nullptr);
    std::tm t{};
#ifdef _WIN32
    gmtime_s(&t, &now);
#else
    gmtime_r(&now, &t);
#endif
    return from_tm(t);
}

std::optional<std::string> read_file(const fs::path& path, std::uintmax_t max_bytes) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    const auto size = fs::file_size(path, ec);
    if (ec || size > max_bytes) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string data;
    data.resize(static_cast<std::size_t>(size));
    in.read(data.data(), static_cast<std::streamsize>(data.size()));
    if (static_cast<std::uintmax_t>(in.gcount()) != size) return std::nullopt;
    // A file that grew while being read is read no further than the cap.
    if (in.peek() != std::char_traits<char>::eof()) return std::nullopt;
    return data;
}

std::optional<std::string> write_file_atomic(const fs::path& path, std::string_view data) {
    fs::path tmp = path;
    tmp += ".tmp";
#ifdef _WIN32
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return "cannot create " + tmp.string();
        out.write(data.data(), static_cast<std::streamsize>(data.size()));
        out.flush();
        if (!out) return "cannot write " + tmp.string();
    }
    if (!MoveFileExW(tmp.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return "cannot replace " + path.string();
    }
    return std::nullopt;
#else
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return std::string(std::strerror(errno)) + " (os error " + std::to_string(errno) + ")";
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            ::close(fd);
            ::unlink(tmp.c_str());
            return std::string(std::strerror(err)) + " (os error " + std::to_string(err) + ")";
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        const int err = errno;
        ::unlink(tmp.c_str());
        return std::string(std::strerror(err)) + " (os error " + std::to_string(err) + ")";
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        const int err = errno;
        ::unlink(tmp.c_str());
        return std::string(std::strerror(err)) + " (os error " + std::to_string(err) + ")";
    }
    // Make the rename itself durable.
    const int dir = ::open(path.parent_path().empty() ? "." : path.parent_path().c_str(), O_RDONLY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return std::nullopt;
#endif
}

namespace {

std::mutex& launcher_mutex() {
    static std::mutex m;
    return m;
}
Launcher& launcher_slot() {
    static Launcher l;
    return l;
}

std::optional<std::string> spawn_real(const std::vector<std::string>& argv) {
    if (argv.empty()) return "nothing to start";
#ifdef _WIN32
    // Quote each argument for CreateProcessW's command line; no shell is involved.
    std::wstring cmd;
    for (const auto& a : argv) {
        const std::wstring w = fs::path(a).wstring();
        if (!cmd.empty()) cmd += L' ';
        cmd += L'"';
        std::size_t slashes = 0;
        for (wchar_t c : w) {
            if (c == L'\\') {
                ++slashes;
            } else if (c == L'"') {
                cmd.append(slashes + 1, L'\\');
                slashes = 0;
            } else {
                slashes = 0;
            }
            cmd += c;
        }
        cmd.append(slashes, L'\\');
        cmd += L'"';
    }
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    if (!CreateProcessW(nullptr, cmd.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW | DETACHED_PROCESS,
                        nullptr, nullptr, &si, &pi)) {
        return "cannot start " + argv[0];
    }
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return std::nullopt;
#else
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    // Double fork through posix_spawn is not available, so reap the child from a
    // detached waiter: the program never waits for the handler it started.
    pid_t pid = 0;
    const int rc = ::posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
    if (rc != 0) return "cannot start " + argv[0] + ": " + std::strerror(rc);
    std::thread([pid] {
        int status = 0;
        ::waitpid(pid, &status, 0);
    }).detach();
    return std::nullopt;
#endif
}

}  // namespace

std::vector<std::string> open_command(std::string_view target) {
#ifdef _WIN32
    // rundll32 hands the target to the registered handler as data, never to a shell.
    return {"rundll32.exe", "url.dll,FileProtocolHandler", std::string(target)};
#elif defined(__APPLE__)
    return {"open", std::string(target)};
#else
    return {"xdg-open", std::string(target)};
#endif
}

std::size_t max_open_target_bytes() {
#ifdef _WIN32
    // The target ends up on the command line of the registered handler, which
    // CreateProcess limits to 32767 UTF-16 units with the final null; room is
    // left for the handler's own path and switches. UTF-8 bytes never
    // undercount UTF-16 units, so the figure is safe for any target.
    return 32767 - 1 - 1024;
#else
    // Linux limits one argument to 32 pages (MAX_ARG_STRLEN), with its null.
    return 32 * 4096 - 1;
#endif
}

namespace {
#ifndef _WIN32
struct MappedBytes : FileBytes {
    ~MappedBytes() override {
        if (data != nullptr) ::munmap(const_cast<unsigned char*>(data), size);
    }
};
#endif
struct ReadBytes : FileBytes {
    std::string held;
};
}  // namespace

std::shared_ptr<const FileBytes> map_file(const fs::path& path) {
#ifndef _WIN32
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        struct stat st {};
        void* p = MAP_FAILED;
        if (::fstat(fd, &st) == 0 && st.st_size > 0) {
            p = ::mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        }
        ::close(fd);
        if (p != MAP_FAILED) {
            auto bytes = std::make_shared<MappedBytes>();
            bytes->data = static_cast<const unsigned char*>(p);
            bytes->size = static_cast<std::size_t>(st.st_size);
            return bytes;
        }
    }
#endif
    auto text = read_file(path, 256u << 20);
    if (!text || text->empty()) return nullptr;
    auto bytes = std::make_shared<ReadBytes>();
    bytes->held = std::move(*text);
    bytes->data = reinterpret_cast<const unsigned char*>(bytes->held.data());
    bytes->size = bytes->held.size();
    return bytes;
}

void return_large_blocks_when_freed() {
#ifdef __GLIBC__
    // A fixed threshold also stops glibc raising it after each large free,
    // which would send the next atlas into the heap for good.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

void return_free_memory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void set_launcher(Launcher launcher) {
    std::lock_guard lock(launcher_mutex());
    launcher_slot() = std::move(launcher);
}

std::optional<std::string> spawn_detached(const std::vector<std::string>& argv) {
    Launcher l;
    {
        std::lock_guard lock(launcher_mutex());
        l = launcher_slot();
    }
    if (l) return l(argv);
    return spawn_real(argv);
}

namespace {

// How long an opener may take to say whether it found a handler. Openers that
// hand the target over return within a fraction of a second; one that keeps
// running is the handler itself and has opened the target.
constexpr int OPENER_VERDICT_MS = 3000;

// Starts the opener and waits briefly for its exit status: an opener that
// finds no browser or mail program ends with a non-zero status, which must
// not read as success.
std::optional<std::string> start_opener(const std::vector<std::string>& argv) {
#ifdef _WIN32
    return spawn_real(argv);
#else
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    const int rc = ::posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
    if (rc != 0) return "cannot start " + argv[0] + ": " + std::strerror(rc);
    for (int waited = 0; waited < OPENER_VERDICT_MS; waited += 20) {
        int status = 0;
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return std::nullopt;
            if (WIFEXITED(status)) return argv[0] + " ended with status " + std::to_string(WEXITSTATUS(status));
            return argv[0] + " was stopped by signal " + std::to_string(WTERMSIG(status));
        }
        if (done < 0 && errno != EINTR) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::thread([pid] {
        int status = 0;
        ::waitpid(pid, &status, 0);
    }).detach();
    return std::nullopt;
#endif
}

}  // namespace

std::optional<std::string> open_external(std::string_view target) {
#ifdef _WIN32
    bool custom = false;
    {
        std::lock_guard lock(launcher_mutex());
        custom = static_cast<bool>(launcher_slot());
    }
    if (!custom) {
        // The shell's own open verb: the target is data, never a command line.
        const std::wstring w = fs::path(std::string(target)).wstring();
        const auto rc = reinterpret_cast<INT_PTR>(ShellExecuteW(nullptr, L"open", w.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
        if (rc <= 32) return "cannot open " + std::string(target);
        return std::nullopt;
    }
#endif
    Launcher l;
    {
        std::lock_guard lock(launcher_mutex());
        l = launcher_slot();
    }
    if (l) return l(open_command(target));
    return start_opener(open_command(target));
}

namespace {
std::atomic<bool> g_terminate{false};
#ifndef _WIN32
int g_wake_pipe[2] = {-1, -1};
extern "C" void on_terminate_signal(int) {
    g_terminate.store(true);
    // The event loop sleeps until something wakes it: a byte in the pipe (the
    // one thing a signal handler may safely do) lets the watcher wake it.
    if (g_wake_pipe[1] >= 0) {
        const char byte = 1;
        (void)!::write(g_wake_pipe[1], &byte, 1);
    }
}
#endif
}  // namespace

void install_termination_handler(void (*wake)()) {
#ifndef _WIN32
    if (wake != nullptr && g_wake_pipe[0] < 0 && ::pipe(g_wake_pipe) == 0) {
        std::thread([wake] {
            char byte = 0;
            while (::read(g_wake_pipe[0], &byte, 1) < 0 && errno == EINTR) {
            }
            wake();
        }).detach();
    }
    struct sigaction sa {};
    sa.sa_handler = on_terminate_signal;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
#else
    (void)wake;
#endif
}

bool termination_requested() { return g_terminate.load(); }

}  // namespace kova::platform
