// The in-app folder browser: a window that walks the folders from the drive
// roots (or "/" and home) and hands back the folder the user picks. The
// Preferences calculations folder and the load-schedule CSV share it.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/app.hpp"
#include "ui/shell/ui.hpp"

namespace kova {

struct FolderBrowser {
    std::string_view open_id;   // widget-memory flag: the window is shown
    std::string_view path_id;   // widget-memory text: the folder shown
    std::string title;          // visible title
    std::string_view window_id; // "###..." so the title may change
    std::string use_label;      // the button that picks the folder shown
    std::string use_hover;
    // A line under the buttons about the folder shown (may be empty).
    std::function<std::string(const std::filesystem::path&)> describe;
    std::string empty_text;  // shown when the folder has no sub-folders
    // Drawn under that line, before the sub-folder list (e.g. a file name field).
    std::function<void()> extra;
};

inline constexpr const char* FOLDER_BROWSER_LIST = "##browse_list";

void open_folder_browser(Ui& ui, const FolderBrowser& b, const std::filesystem::path& start);
// Draws the window while it is open; gives the folder when the use button was
// pressed (the window then closes).
std::optional<std::filesystem::path> folder_browser(const App& app, Ui& ui, const FolderBrowser& b);

}  // namespace kova
