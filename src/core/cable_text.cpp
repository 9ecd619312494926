#include "core/cable_text.hpp"

#include <charconv>
#include <cmath>

#include "core/i18n.hpp"
#include "core/number_text.hpp"
#include "core/text.hpp"

namespace kova {

std::string fixed_text(double x, unsigned decimals) {
    if (!std::isfinite(x)) return "-";
    std::string buf(330 + decimals, '\0');
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), x, std::chars_format::fixed,
                                   static_cast<int>(decimals));
    buf.resize(static_cast<std::size_t>(res.ptr - buf.data()));
    // "-0.0" is not a drop anyone measured.
    if (buf.find_first_not_of("-0.") == std::string::npos && !buf.empty() && buf[0] == '-') buf.erase(0, 1);
    return buf;
}

std::optional<double> parse_point_number(std::string_view text) {
    const auto v = parse_number_syntax(trim_unicode(text));
    if (!v || !std::isfinite(*v)) return std::nullopt;
    return v;
}

std::string tr_fill(std::string_view language, std::string_view key, std::string_view fallback,
                    const TextPairs& pairs) {
    return fill_placeholders(tr_nonblank(key, fallback, language), pairs);
}

}  // namespace kova
