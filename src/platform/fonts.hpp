// Finding installed font files by family name (fontconfig on Linux, the
// system fonts folder on Windows).
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace kova::platform {

struct FontFile {
    std::filesystem::path path;
    int face_index = 0;
    bool exact_family = false;  // the family itself, not a substitute
};

// The font file of a family; with `allow_substitute`, the closest installed
// family when that one is absent.
std::optional<FontFile> find_font_file(std::string_view family, bool allow_substitute);

}  // namespace kova::platform
