#include "core/number_text.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/text.hpp"

namespace kova {
namespace {

std::string fixed(double x, unsigned decimals) {
    // Integer part of a double has at most 309 digits.
    std::string buf(330 + static_cast<std::size_t>(decimals), '\0');
    auto res = std::to_chars(buf.data(), buf.data() + buf.size(), x, std::chars_format::fixed,
                             static_cast<int>(decimals));
    buf.resize(static_cast<std::size_t>(res.ptr - buf.data()));
    return buf;
}

void trim_fraction_zeros(std::string& s) {
    if (s.find('.') == std::string::npos) return;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string fmt_num(double x, unsigned decimals) {
    if (!std::isfinite(x)) return "-";
    std::string s = fixed(x, decimals);
    if (decimals > 0) trim_fraction_zeros(s);
    if (s.empty() || s == "-") return "0";
    return s;
}

std::string fmt_compact(double x) {
    const double r = std::round(x);
    if (std::fabs(x - r) < 1e-9) {
        std::int64_t v;
        if (r >= 9.2233720368547758e18) {
            v = std::numeric_limits<std::int64_t>::max();
        } else if (r <= -9.2233720368547758e18) {
            v = std::numeric_limits<std::int64_t>::min();
        } else {
            v = static_cast<std::int64_t>(r);
        }
        return std::to_string(v);
    }
    if (std::isnan(x)) return "NaN";
    if (std::isinf(x)) return x > 0 ? "inf" : "-inf";
    std::string s = fixed(x, 2);
    trim_fraction_zeros(s);
    return s;
}

std::string fmt_shortest(double x) {
    if (!std::isfinite(x)) return "-";
    char buf[400];
    auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed);
    return std::string(buf, res.ptr);
}

std::optional<double> parse_number_syntax(std::string_view t) {
    std::size_t i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        negative = t[i] == '-';
        ++i;
    }
    const std::string_view body = t.substr(i);
    if (body.empty()) return std::nullopt;
    const std::string word = ascii_lower(body);
    if (word == "inf" || word == "infinity") {
        return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    }
    if (word == "nan") return std::numeric_limits<double>::quiet_NaN();

    std::size_t j = 0;
    std::size_t digits = 0;
    while (j < body.size() && is_digit(body[j])) ++j, ++digits;
    if (j < body.size() && body[j] == '.') {
        ++j;
        while (j < body.size() && is_digit(body[j])) ++j, ++digits;
    }
    if (digits == 0) return std::nullopt;
    if (j < body.size() && (body[j] == 'e' || body[j] == 'E')) {
        ++j;
        if (j < body.size() && (body[j] == '+' || body[j] == '-')) ++j;
        std::size_t exp_digits = 0;
        while (j < body.size() && is_digit(body[j])) ++j, ++exp_digits;
        if (exp_digits == 0) return std::nullopt;
    }
    if (j != body.size()) return std::nullopt;

    // from_chars takes no '+' and no leading '.', so hand it a normalised copy.
    std::string norm;
    norm.reserve(body.size() + 2);
    if (negative) norm += '-';
    if (body[0] == '.') norm += '0';
    norm += body;
    double value = 0.0;
    const auto res = std::from_chars(norm.data(), norm.data() + norm.size(), value);
    if (res.ec == std::errc::result_out_of_range) {
        // Magnitude too large gives infinity, too small gives zero.
        const std::size_t e = norm.find_first_of("eE");
        const bool tiny = e != std::string::npos && e + 1 < norm.size() && norm[e + 1] == '-';
        if (tiny) return negative ? -0.0 : 0.0;
        return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    }
    if (res.ec != std::errc() || res.ptr != norm.data() + norm.size()) return std::nullopt;
    return value;
}

std::optional<double> parse_num(std::string_view text) {
    const std::string_view trimmed = trim_unicode(text);
    if (trimmed.empty()) return std::nullopt;
    std::string s(trimmed);
    for (char& c : s) {
        if (c == ',') c = '.';
    }
    auto v = parse_number_syntax(s);
    if (!v || !std::isfinite(*v)) return std::nullopt;
    return v;
}

std::optional<std::uint32_t> parse_plain_u32(std::string_view text) {
    std::string_view t = trim_unicode(text);
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    if (t.empty()) return std::nullopt;
    std::uint64_t v = 0;
    for (char c : t) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + static_cast<std::uint64_t>(c - '0');
        if (v > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
    }
    return static_cast<std::uint32_t>(v);
}

std::vector<double> parse_number_list(std::string_view text) {
    std::vector<double> out;
    std::string token;
    auto flush = [&] {
        if (token.empty()) return;
        const double v = parse_number_syntax(token).value_or(-1.0);
        if (std::isfinite(v) && v >= 0.0) out.push_back(v);
        token.clear();
    };
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = pos;
        const char32_t cp = utf8_next(text, pos);
        if (cp == U',' || cp == U';' || is_unicode_space(cp)) {
            flush();
        } else {
            token.append(text.substr(start, pos - start));
        }
    }
    flush();
    return out;
}

std::string fill_placeholders(std::string_view tmpl,
                              const std::vector<std::pair<std::string, std::string>>& pairs) {
    std::string out(tmpl);
    for (const auto& [key, value] : pairs) {
        const std::string slot = "{" + key + "}";
        std::size_t pos = 0;
        while ((pos = out.find(slot, pos)) != std::string::npos) {
            out.replace(pos, slot.size(), value);
            pos += value.size();
        }
    }
    return out;
}

}  // namespace kova
