// The settings reader: whatever it accepts, the writer writes back, and the
// text written reads back whole, to the same settings, in the same bytes.
#include "core/settings.hpp"
#include "core/text.hpp"
#include "fuzz_check.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> dropped;
    const auto prefs = kova::parse_preferences(kova::fuzz::as_text(data, size), &dropped);
    if (!prefs) return 0;
    const std::string written = kova::serialize_preferences(*prefs);
    FUZZ_CHECK(kova::is_valid_utf8(written), "the written settings are UTF-8");
    std::vector<std::string> dropped_again;
    const auto again = kova::parse_preferences(written, &dropped_again);
    FUZZ_CHECK(again.has_value(), "what is written reads back");
    FUZZ_CHECK(dropped_again.empty(), "no value written is unusable");
    FUZZ_CHECK(kova::serialize_preferences(*again) == written, "read back to the same settings");
    FUZZ_CHECK(again->fields.size() == prefs->fields.size() &&
                   kova::saved_fields_equal(again->fields, prefs->fields, prefs->fields.size()),
               "saved fields survive");
    FUZZ_CHECK(kova::licence_details_equal(again->licence, prefs->licence), "contact details survive");
    FUZZ_CHECK(again->calc_dir == prefs->calc_dir, "the calculations folder survives");
    return 0;
}
