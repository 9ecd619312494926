// The settings file config.json: its record, folder, strict reader, exact
// writer, the saved page fields and the calculations-folder setting.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kova {

struct SavedField {
    std::string key;
    std::string value;
};

struct LicenceDetails {
    std::string name;
    std::string surname;
    std::string email;
    std::string cellular;
};

// Field order is the order of the file and of its array form.
struct Preferences {
    std::uint64_t country_idx = 0;
    std::string country_name;
    std::uint8_t countries_v = 0;
    std::string standard;
    std::string theme;
    std::string font;
    float font_size = 0.0f;
    std::string language;
    std::vector<SavedField> fields;
    bool footer_net = false;
    LicenceDetails licence;
    std::string calc_dir;
};

// The settings folder: APPDATA/KorvaneAssistant when APPDATA is set; on other
// systems $XDG_CONFIG_HOME or ~/.config; then the working directory, then ".".
std::filesystem::path config_dir();
std::filesystem::path config_path();

// Parses a settings text; gives none for anything the strict rules reject.
std::optional<Preferences> parse_preferences(std::string_view text);
std::string serialize_preferences(const Preferences& p);

struct LoadedSettings {
    Preferences prefs;          // defaults when the file was missing or rejected
    bool config_missing = false;  // the file's metadata could not be read
    bool rejected = false;        // a file exists but could not be used
};
LoadedSettings load_settings();

// Writes the settings atomically; gives the error text on failure.
std::optional<std::string> save_config(const Preferences& p);
// Keeps a settings file that could not be used as config.json.bak, so the
// defaults written over it never destroy the user's only copy.
std::optional<std::string> backup_rejected_config();

// The saved page fields.
void set_saved_field(std::vector<SavedField>& fields, std::string_view key, std::string value);
bool saved_fields_equal(const std::vector<SavedField>& a, const std::vector<SavedField>& b, std::size_t count);
bool licence_details_equal(const LicenceDetails& a, const LicenceDetails& b);
// True when nothing persisted differs (a NaN size always differs).
bool preferences_equal(const Preferences& last, const Preferences& fresh);

// Country index of stored settings: the name (ignoring ASCII case), else the
// migrated older index, else the index clamped to the list.
std::size_t resolve_country(const Preferences& p);

// Range of text sizes the program accepts from the file.
inline constexpr float MIN_FONT_SIZE = 8.0f;
inline constexpr float MAX_FONT_SIZE = 40.0f;
// The stored size to use: 14 when not above 0 (or not a number), else clamped.
float effective_font_size(float stored);

// The calculations-folder setting, shared with the document code.
void calc_dir_set(std::string_view text);
std::string calc_dir_get();

}  // namespace kova
