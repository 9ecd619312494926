// The calculations folder: where it resolves to, file names from any text,
// saving without replacing, the size cap and the listing order.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "documents/calc_folder.hpp"
#include "support/harness.hpp"
#include "core/settings.hpp"

namespace kova {
namespace {

namespace fs = std::filesystem;

// Sets or unsets one environment variable for the life of a test.
class EnvVar {
public:
    EnvVar(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    ~EnvVar() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

void write_text(const fs::path& path, std::string_view text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

CalcDoc doc_for(std::string key, std::string title, std::string created) {
    CalcDoc doc;
    doc.calc_key = std::move(key);
    doc.calc_title = std::move(title);
    doc.created = std::move(created);
    doc.rows = {{"Result", "1"}};
    return doc;
}

TEST(CalcDocFolder, ResolvesTheSettingThenDocumentsThenTheSettingsFolder) {
    ScratchHome home("calc_folder_resolve");
    const fs::path h = home.path() / "home";
    const fs::path profile = home.path() / "profile";
    const fs::path settings_fallback = config_dir() / "calculations";
    EnvVar no_profile("USERPROFILE", std::nullopt);

    // Neither Documents folder exists yet.
    EXPECT_EQ(resolve_calc_dir(""), settings_fallback);
    fs::create_directories(h / "OneDrive" / "Documents");
    EXPECT_EQ(resolve_calc_dir("  "), h / "OneDrive" / "Documents" / "Korvane Assistant" / "Calculations");
    fs::create_directories(h / "Documents");
    EXPECT_EQ(resolve_calc_dir("\u00A0\t"), h / "Documents" / "Korvane Assistant" / "Calculations");
    EXPECT_EQ(resolve_calc_dir("  /srv/calcs \n"), fs::path("/srv/calcs"));
    EXPECT_EQ(resolve_calc_dir("relative dir"), fs::path("relative dir"));

    {
        // USERPROFILE wins over HOME, even when it holds no Documents folder.
        fs::create_directories(profile);
        EnvVar with_profile("USERPROFILE", profile.string());
        EXPECT_EQ(resolve_calc_dir(""), settings_fallback);
        fs::create_directories(profile / "Documents");
        EXPECT_EQ(resolve_calc_dir(""), profile / "Documents" / "Korvane Assistant" / "Calculations");
    }
    EnvVar no_home("HOME", std::nullopt);
    EXPECT_EQ(resolve_calc_dir(""), settings_fallback);
}

TEST(CalcDocFolder, EnsureCreatesTheFolderOfTheCurrentSetting) {
    ScratchHome home("calc_folder_ensure");
    const fs::path wanted = home.path() / "chosen" / "deeper";
    calc_dir_set(wanted.string());
    EXPECT_EQ(ensure_calc_dir(), wanted);
    EXPECT_TRUE(fs::is_directory(wanted));
    calc_dir_set("");
}

TEST(CalcDocFolder, SanitizeKeepsNamesInsideTheirFolder) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"a: b?c", "a bc"},
        {"..hello..", "hello"},
        {"  ", "x"},
        {"x\u00A0y", "x y"},
        {"x\ty", "xy"},
        {"../../etc/passwd", "etcpasswd"},
        {"..\\..\\Windows", "Windows"},
        {"..", "x"},
        {"<script>\"|*", "script"},
        {"line\nbreak", "linebreak"},
        {"a \u2003  b", "a b"},
        {"x\u0085y\u009Fz", "xyz"},
        {"Überprüfung — Kabel", "Überprüfung — Kabel"},
        {". hidden .", "hidden"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(sanitize_file_name(in, "x"), out) << in;
}

TEST(CalcDocFolder, StemIsTitleAndStamp) {
    EXPECT_EQ(calc_file_stem(doc_for("k", "Wire Sizing", "2024-05-01 09:07")), "Wire Sizing-20240501-0907");
    EXPECT_EQ(calc_file_stem(doc_for("k", "Wire Sizing", "")), "Wire Sizing");
    EXPECT_EQ(calc_file_stem(doc_for("k", "/:*?", "2024-05-01 09:07")), "calculation-20240501-0907");
    EXPECT_EQ(calc_file_stem(doc_for("k", "T", " 2024  05 ")), "T-2024-05");
}

TEST(CalcDocFolder, SavesNeverReplaceAnEarlierSave) {
    ScratchHome home("calc_folder_save");
    const fs::path dir = home.path() / "calcs";
    CalcDoc first = doc_for("earth_conductor", "Earth Conductor", "2024-05-01 09:07");
    CalcDoc second = first;
    second.rows = {{"Result", "2"}};

    const auto a = save_calc_doc(dir, first);
    const auto b = save_calc_doc(dir, second);
    ASSERT_TRUE(a) << a.error;
    ASSERT_TRUE(b) << b.error;
    EXPECT_EQ(*a.value, dir / "earth_conductor" / "Earth Conductor-20240501-0907.kova.json");
    EXPECT_EQ(*b.value, dir / "earth_conductor" / "Earth Conductor-20240501-0907_2.kova.json");
    EXPECT_EQ(*read_calc_doc(*a.value).value, first);
    EXPECT_EQ(*read_calc_doc(*b.value).value, second);
    // The atomic write leaves no temporary file behind.
    std::size_t files = 0;
    for (const auto& e : fs::directory_iterator(dir / "earth_conductor")) {
        ++files;
        EXPECT_EQ(e.path().extension(), ".json") << e.path();
    }
    EXPECT_EQ(files, 2u);

    const auto unnamed = save_calc_doc(dir, doc_for("", "T", ""));
    ASSERT_TRUE(unnamed);
    EXPECT_EQ(unnamed.value->parent_path(), dir / "calculations");
    const auto hostile = save_calc_doc(dir, doc_for("../..", "../../escape", ""));
    ASSERT_TRUE(hostile);
    EXPECT_EQ(*hostile.value, dir / "calculations" / "escape.kova.json");
}

TEST(CalcDocFolder, SaveIntoAnUnusableFolderFails) {
    ScratchHome home("calc_folder_save_fail");
    const fs::path not_a_dir = home.path() / "file";
    write_text(not_a_dir, "x");
    const auto saved = save_calc_doc(not_a_dir, doc_for("k", "T", ""));
    EXPECT_FALSE(saved);
    EXPECT_FALSE(saved.error.empty());
}

TEST(CalcDocFolder, ReadRefusesWhatIsNotASavedCalculation) {
    ScratchHome home("calc_folder_read");
    const fs::path dir = home.path();
    const fs::path big = dir / "big.kova.json";
    {
        std::ofstream out(big, std::ios::binary);
    }
    fs::resize_file(big, MAX_CALC_DOC_BYTES + 1);
    const fs::path latin1 = dir / "latin1.kova.json";
    write_text(latin1, "{\"calc_key\":\"\xE9\"}");
    const fs::path broken = dir / "broken.kova.json";
    write_text(broken, "{\"calc_key\": \"k\",");
    fs::create_directories(dir / "folder.kova.json");

    const std::vector<std::pair<fs::path, std::string>> cases = {
        {big, "16 MB"},
        {latin1, "UTF-8"},
        {broken, "at byte"},
        {dir / "folder.kova.json", "folder"},
        {dir / "missing.kova.json", "No such file"},
    };
    for (const auto& [path, fragment] : cases) {
        const auto got = read_calc_doc(path);
        ASSERT_FALSE(got) << path;
        EXPECT_NE(got.error.find(fragment), std::string::npos) << path << ": " << got.error;
    }
}

TEST(CalcDocFolder, ListsNewestFirstAndOnlySavedDocuments) {
    ScratchHome home("calc_folder_list");
    const fs::path dir = home.path() / "calcs";
    const fs::path sub = dir / "wire_sizing";
    fs::create_directories(sub);
    const auto t0 = fs::file_time_type::clock::now();
    const std::vector<std::pair<std::string, int>> files = {
        {"old.kova.json", -100}, {"b.kova.json", -10}, {"a.kova.json", -10}, {"NEW.KOVA.JSON", 0},
        {"x.kova.json.bak", 5},  {"notes.txt", 5},
    };
    for (const auto& [name, age] : files) {
        write_text(sub / name, "{}");
        fs::last_write_time(sub / name, t0 + std::chrono::seconds(age));
    }
    const std::vector<fs::path> expected = {sub / "NEW.KOVA.JSON", sub / "b.kova.json", sub / "a.kova.json",
                                            sub / "old.kova.json"};
    EXPECT_EQ(list_saved_calcs(dir, "wire_sizing"), expected);
    // Listing a calculator with nothing saved creates its folder and gives nothing.
    EXPECT_TRUE(list_saved_calcs(dir, "voltage_drop").empty());
    EXPECT_TRUE(fs::is_directory(dir / "voltage_drop"));
}

}  // namespace
}  // namespace kova
