// Where saved calculations live: the calculations-folder setting turned into
// a folder on disk.
#pragma once

#include <filesystem>
#include <string_view>

namespace kova {

// The setting trimmed, when not empty; else Documents (or OneDrive/Documents)
// under USERPROFILE or HOME, with "Korvane Assistant/Calculations" below it;
// else "calculations" in the settings folder. Creates nothing.
std::filesystem::path resolve_calc_dir(std::string_view setting);
// The folder of the current setting, created with its parents when missing
// (a failure to create is ignored).
std::filesystem::path ensure_calc_dir();

}  // namespace kova
