// sanitize_file_name: whatever the text, the name stays in its folder, is one
// name Windows and every other system can create, and comes back unchanged.
#include <filesystem>
#include <string>

#include "core/text.hpp"
#include "documents/calc_folder.hpp"
#include "fuzz_check.hpp"

namespace {

bool is_device_base(std::string_view name) {
    std::string base = kova::ascii_lower(name.substr(0, name.find('.')));
    while (!base.empty() && base.back() == ' ') base.pop_back();
    for (std::string_view d : {"con", "prn", "aux", "nul", "conin$", "conout$"}) {
        if (base == d) return true;
    }
    for (std::string_view prefix : {"com", "lpt"}) {
        for (std::string_view digit : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "\u00B9", "\u00B2", "\u00B3"}) {
            if (base == std::string(prefix) + std::string(digit)) return true;
        }
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace fs = std::filesystem;
    const std::string name = kova::sanitize_file_name(kova::fuzz::as_text(data, size), "calculation");
    FUZZ_CHECK(!name.empty(), "a name");
    FUZZ_CHECK(name.size() <= kova::MAX_FILE_NAME_BYTES, "within the cap");
    FUZZ_CHECK(kova::is_valid_utf8(name), "valid UTF-8");
    FUZZ_CHECK(name.front() != '.' && name.front() != ' ' && name.back() != '.' && name.back() != ' ', "clean ends");
    FUZZ_CHECK(!is_device_base(name), "not a Windows device");
    for (std::size_t pos = 0; pos < name.size();) {
        const char32_t cp = kova::utf8_next(name, pos);
        FUZZ_CHECK(cp > 0x1F && !(cp >= 0x7F && cp <= 0x9F), "no control character");
        FUZZ_CHECK(std::u32string_view(U"\"*/:<>?\\|").find(cp) == std::u32string_view::npos, "no reserved punctuation");
        FUZZ_CHECK(!(cp >= 0x202A && cp <= 0x202E) && !(cp >= 0x2066 && cp <= 0x2069), "no bidirectional control");
    }
    const fs::path folder = "/srv/calculations/wire_sizing";
    const fs::path joined = (folder / kova::path_from_utf8(name)).lexically_normal();
    FUZZ_CHECK(joined.parent_path() == folder, "stays in its folder");
    FUZZ_CHECK(kova::path_text(joined.filename()) == name, "one path component");
    FUZZ_CHECK(kova::sanitize_file_name(name, "calculation") == name, "a clean name stays as it is");
    return 0;
}
