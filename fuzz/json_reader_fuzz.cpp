// The JSON reader against nlohmann-json: both accept the same texts and read
// the same values from them.
#include <nlohmann/json.hpp>

#include "core/json_reader.hpp"
#include "core/text.hpp"
#include "fuzz_check.hpp"

namespace {

using kova::JsonError;
using kova::JsonReader;

// Deeper than the reader goes for the settings and documents; such inputs
// are only run for crashes.
struct TooDeep {};

nlohmann::json read_any(JsonReader& r, int depth) {
    if (depth > 128) throw TooDeep{};
    switch (r.peek()) {
        case '{': {
            r.begin_object();
            nlohmann::json object = nlohmann::json::object();
            while (auto key = r.next_key()) object[*key] = read_any(r, depth + 1);  // the last of a key twice wins
            return object;
        }
        case '[': {
            r.begin_array();
            nlohmann::json array = nlohmann::json::array();
            while (r.has_next()) array.push_back(read_any(r, depth + 1));
            return array;
        }
        case '"':
            return r.read_string();
        case 't':
        case 'f':
            return r.read_bool();
        case 'n':
            r.skip_value();
            return nullptr;
        default:
            return r.read_number();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = kova::fuzz::as_text(data, size);
    std::optional<nlohmann::json> ours;
    bool too_deep = false;
    try {
        JsonReader r(text);
        nlohmann::json value = read_any(r, 0);
        r.expect_end();
        ours = std::move(value);
    } catch (const JsonError&) {
    } catch (const TooDeep&) {
        too_deep = true;
    }
    // Where the two differ on purpose: raw bytes that are not UTF-8 inside a
    // string (nlohmann refuses them; the callers of the reader check texts
    // themselves), a byte-order mark (nlohmann skips it; ours is unreadable),
    // a NUL byte (nlohmann ends the input there; ours reads on and refuses)
    // and nesting beyond our limit.
    if (too_deep || !kova::is_valid_utf8(text) || text.starts_with("\xEF\xBB\xBF") ||
        text.find('\0') != std::string_view::npos) {
        return 0;
    }

    nlohmann::json theirs;
    bool theirs_ok = true;
    try {
        theirs = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception&) {
        theirs_ok = false;
    }
    FUZZ_CHECK(ours.has_value() == theirs_ok, ours ? "only ours accepts" : "only nlohmann accepts");
    if (ours) FUZZ_CHECK(*ours == theirs, "the values differ");
    return 0;
}
