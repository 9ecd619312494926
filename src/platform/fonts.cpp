#include "fonts.hpp"

#include <string>

#ifdef _WIN32
#include <cstdlib>
#else
#include <fontconfig/fontconfig.h>
#endif

namespace kova::platform {

#ifdef _WIN32

std::optional<FontFile> find_font_file(std::string_view family, bool allow_substitute) {
    // Windows keeps its fonts in one folder; the family-to-file table lives with the themes.
    (void)family;
    (void)allow_substitute;
    return std::nullopt;
}

#else

std::optional<FontFile> find_font_file(std::string_view family, bool allow_substitute) {
    static FcConfig* config = FcInitLoadConfigAndFonts();
    if (config == nullptr) return std::nullopt;
    const std::string fam(family);
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(fam.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    if (match == nullptr) return std::nullopt;
    std::optional<FontFile> out;
    FcChar8* file = nullptr;
    FcChar8* matched_family = nullptr;
    int index = 0;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        const bool exact = FcPatternGetString(match, FC_FAMILY, 0, &matched_family) == FcResultMatch &&
                           FcStrCmpIgnoreCase(matched_family, reinterpret_cast<const FcChar8*>(fam.c_str())) == 0;
        if (exact || allow_substitute) {
            out = FontFile{std::filesystem::path(reinterpret_cast<const char*>(file)), index, exact};
        }
    }
    FcPatternDestroy(match);
    return out;
}

#endif

}  // namespace kova::platform
