// parse_num against the C library's strtod: the same value to the last bit
// wherever the text is a plain decimal number, and no number wherever strtod
// gives no finite value or one below the smallest normal double.
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/number_text.hpp"
#include "core/text.hpp"
#include "fuzz_check.hpp"

namespace {

// What parse_num should give: the text trimmed, commas read as points, and
// then only signs, digits, points and exponents, all of it taken by strtod.
std::optional<double> expected(std::string_view text) {
    std::string s(kova::trim_unicode(text));
    if (s.empty()) return std::nullopt;
    for (char& c : s) {
        if (c == ',') c = '.';
        if (std::strchr("0123456789.eE+-", c) == nullptr || c == '\0') return std::nullopt;
    }
    // strtod also reads a hexadecimal or a word, which cannot get here, and
    // needs a digit in the mantissa, as the field syntax does.
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    if (end != s.c_str() + s.size()) return std::nullopt;
    if (!std::isfinite(v)) return std::nullopt;
    if (v == 0.0) return 0.0;
    if (std::fabs(v) < DBL_MIN) return std::nullopt;
    return v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = kova::fuzz::as_text(data, size);
    const auto got = kova::parse_num(text);
    const auto want = expected(text);
    FUZZ_CHECK(got.has_value() == want.has_value(), got ? "a number where strtod gives none" : "no number where strtod gives one");
    if (got) {
        FUZZ_CHECK(std::memcmp(&*got, &*want, sizeof(double)) == 0, "the value differs from strtod's");
        FUZZ_CHECK(std::isfinite(*got), "never infinite");
    }
    // The list reader never gives a number a field would not.
    for (double v : kova::parse_number_list(text)) {
        FUZZ_CHECK(std::isfinite(v) && v >= 0.0 && !std::signbit(v), "a list number a field would take");
        FUZZ_CHECK(v == 0.0 || std::fabs(v) >= DBL_MIN, "no list number below the normal doubles");
    }
    return 0;
}
