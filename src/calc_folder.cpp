#include "calc_folder.hpp"

#include <system_error>

#include "platform/platform.hpp"
#include "settings.hpp"
#include "text.hpp"

namespace kova {

namespace fs = std::filesystem;

fs::path resolve_calc_dir(std::string_view setting) {
    const std::string_view trimmed = trim_unicode(setting);
    if (!trimmed.empty()) return fs::path(std::string(trimmed));
    auto home = platform::env_var("USERPROFILE");
    if (!home) home = platform::env_var("HOME");
    if (home && !home->empty()) {
        const fs::path base(*home);
        for (const fs::path candidate : {base / "Documents", base / "OneDrive" / "Documents"}) {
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

}  // namespace kova
