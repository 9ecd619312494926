#include "documents/calc_folder.hpp"

#include <algorithm>
#include <system_error>

#include "platform/platform.hpp"
#include "core/settings.hpp"
#include "core/text.hpp"

namespace kova {

namespace fs = std::filesystem;

fs::path resolve_calc_dir(std::string_view setting) {
    const std::string_view trimmed = trim_unicode(setting);
    if (!trimmed.empty()) return path_from_utf8(trimmed);
    auto home = platform::env_var("USERPROFILE");
    if (!home) home = platform::env_var("HOME");
    if (home && !home->empty()) {
        const fs::path base = path_from_utf8(*home);
        for (const fs::path& candidate : {base / "Documents", base / "OneDrive" / "Documents"}) {
            std::error_code ec;
            if (fs::is_directory(candidate, ec)) return candidate / "Korvane Assistant" / "Calculations";
        }
    }
    return config_dir() / "calculations";
}

fs::path ensure_calc_dir() {
    const fs::path dir = resolve_calc_dir(calc_dir_get());
    std::error_code ec;
    fs::create_directories(dir, ec);
    return dir;
}

std::string path_text(const fs::path& path) {
    const std::u8string s = path.u8string();
    return std::string(reinterpret_cast<const char*>(s.data()), s.size());
}

fs::path path_from_utf8(std::string_view text) {
    return fs::path(std::u8string(reinterpret_cast<const char8_t*>(text.data()), text.size()));
}

std::string sanitize_file_name(std::string_view text, std::string_view fallback) {
    // Drop what Windows forbids in a name (and the separators of every system),
    // folding white space runs into one blank as we go.
    std::string out;
    bool pending_space = false;
    for (std::size_t pos = 0; pos < text.size();) {
        const char32_t cp = utf8_next(text, pos);
        switch (cp) {
            case U'"': case U'*': case U'/': case U':': case U'<':
            case U'>': case U'?': case U'\\': case U'|':
                continue;
            default:
                break;
        }
        if (cp <= 0x1F || (cp >= 0x7F && cp <= 0x9F)) continue;
        if (is_unicode_space(cp)) {
            pending_space = !out.empty();
            continue;
        }
        if (pending_space) out += ' ';
        pending_space = false;
        utf8_append(out, cp);
    }
    // Leading dots would make ".." or a hidden file; trailing ones Windows drops.
    const auto edge = [](char c) { return c == '.' || c == ' '; };
    std::size_t begin = 0, end = out.size();
    while (begin < end && edge(out[begin])) ++begin;
    while (end > begin && edge(out[end - 1])) --end;
    if (begin == end) return std::string(fallback);
    return out.substr(begin, end - begin);
}

std::string calc_file_stem(const CalcDoc& doc) {
    std::string stem = sanitize_file_name(doc.calc_title, "calculation");
    std::string stamp;
    for (const char c : doc.created) {
        if (c >= '0' && c <= '9') {
            stamp += c;
        } else if (c == ' ' && !stamp.empty() && stamp.back() != '-') {
            stamp += '-';
        }
    }
    const auto first = stamp.find_first_not_of('-');
    if (first == std::string::npos) return stem;
    stamp = stamp.substr(first, stamp.find_last_not_of('-') - first + 1);
    return stem + "-" + stamp;
}

fs::path calc_subdir(const fs::path& calc_dir, std::string_view calc_key) {
    const fs::path dir = calc_dir / path_from_utf8(sanitize_file_name(calc_key, "calculations"));
    std::error_code ec;
    fs::create_directories(dir, ec);
    return dir;
}

Outcome<std::string> free_calc_stem(const fs::path& subdir, const std::string& stem) {
    // Two saves in one minute share a stamp. The suffix starts with "_", which
    // sorts after the "." of the plain name, so on equal file times the later
    // save still lists first.
    constexpr int MAX_TRIES = 10000;
    for (int n = 1; n <= MAX_TRIES; ++n) {
        std::string candidate = n == 1 ? stem : stem + "_" + std::to_string(n);
        std::error_code ec;
        const bool taken = fs::exists(subdir / path_from_utf8(candidate + std::string(CALC_DOC_EXTENSION)), ec);
        if (ec) return Outcome<std::string>::fail(ec.message());
        if (!taken) return Outcome<std::string>::ok(std::move(candidate));
    }
    return Outcome<std::string>::fail("no free file name for " + stem);
}

Outcome<fs::path> save_calc_doc(const fs::path& calc_dir, const CalcDoc& doc) {
    const fs::path dir = calc_subdir(calc_dir, doc.calc_key);
    const auto stem = free_calc_stem(dir, calc_file_stem(doc));
    if (!stem) return Outcome<fs::path>::fail(stem.error);
    const fs::path path = dir / path_from_utf8(*stem.value + std::string(CALC_DOC_EXTENSION));
    if (auto err = platform::write_file_atomic(path, serialize_calc_doc(doc))) return Outcome<fs::path>::fail(*err);
    return Outcome<fs::path>::ok(path);
}

Outcome<CalcDoc> read_calc_doc(const fs::path& path) {
    using R = Outcome<CalcDoc>;
    std::error_code ec;
    const auto status = fs::status(path, ec);
    if (ec) return R::fail(ec.message());
    if (fs::is_directory(status)) return R::fail("it is a folder, not a saved calculation");
    const auto size = fs::file_size(path, ec);
    if (ec) return R::fail(ec.message());
    if (size > MAX_CALC_DOC_BYTES) {
        constexpr std::uintmax_t MB = 1024 * 1024;
        return R::fail("the file is " + std::to_string(size / MB) + " MB, larger than a saved calculation can be (" +
                       std::to_string(MAX_CALC_DOC_BYTES / MB) + " MB)");
    }
    const auto text = platform::read_file(path, MAX_CALC_DOC_BYTES);
    if (!text) return R::fail("the file could not be read");
    if (!is_valid_utf8(*text)) return R::fail("stream did not contain valid UTF-8");
    return parse_calc_doc(*text);
}

namespace {

// A file name as text, malformed bytes replaced, as the listing compares it.
std::string name_text(const fs::path& name) {
    const std::string raw = path_text(name);
    std::string out;
    for (std::size_t pos = 0; pos < raw.size();) utf8_append(out, utf8_next(raw, pos));
    return out;
}

}  // namespace

std::vector<fs::path> list_saved_calcs(const fs::path& calc_dir, std::string_view calc_key) {
    struct Entry {
        fs::path path;
        fs::file_time_type time;
        std::string name;
    };
    const fs::path dir = calc_subdir(calc_dir, calc_key);
    std::vector<Entry> entries;
    std::error_code ec;
    fs::directory_iterator it(dir, ec);
    if (ec) return {};
    for (const fs::directory_iterator end; it != end; it.increment(ec)) {
        if (ec) break;
        std::string name = name_text(it->path().filename());
        if (!ascii_lower(name).ends_with(CALC_DOC_EXTENSION)) continue;
        std::error_code tec;
        const auto time = it->last_write_time(tec);
        if (tec) continue;
        entries.push_back(Entry{it->path(), time, std::move(name)});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.time != b.time) return a.time > b.time;
        return a.name > b.name;
    });
    std::vector<fs::path> paths;
    paths.reserve(entries.size());
    for (auto& e : entries) paths.push_back(std::move(e.path));
    return paths;
}

}  // namespace kova
