#include "core/text_shaping.hpp"

#include <vector>

#include <fribidi.h>

#include "core/text.hpp"

namespace kova {
namespace {

bool is_rtl_letter(char32_t c) {
    return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}

std::string visual_line(std::string_view line) {
    std::vector<FriBidiChar> logical;
    for (std::size_t pos = 0; pos < line.size();) logical.push_back(utf8_next(line, pos));
    std::vector<FriBidiChar> visual(logical.size());
    // Auto direction: a line that starts with Arabic or Hebrew reads right to
    // left. log2vis also joins Arabic letters into presentation forms.
    FriBidiParType base = FRIBIDI_PAR_ON;
    std::string out;
    if (logical.empty() ||
        fribidi_log2vis(logical.data(), static_cast<FriBidiStrIndex>(logical.size()), &base, visual.data(), nullptr,
                        nullptr, nullptr) == 0) {
        return std::string(line);
    }
    for (FriBidiChar c : visual) {
        // Shaping leaves zero-width joiners and similar marks as U+FEFF; drop them.
        if (c != 0xFEFF) utf8_append(out, static_cast<char32_t>(c));
    }
    return out;
}

}  // namespace

bool has_rtl_script(std::string_view utf8) {
    for (std::size_t pos = 0; pos < utf8.size();) {
        if (static_cast<unsigned char>(utf8[pos]) < 0x80) {
            ++pos;
            continue;
        }
        if (is_rtl_letter(utf8_next(utf8, pos))) return true;
    }
    return false;
}

std::string visual_order(std::string_view utf8) {
    if (!has_rtl_script(utf8)) return std::string(utf8);
    std::string out;
    std::size_t start = 0;
    while (true) {
        const std::size_t nl = utf8.find('\n', start);
        out += visual_line(utf8.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start));
        if (nl == std::string_view::npos) break;
        out += '\n';
        start = nl + 1;
    }
    return out;
}

}  // namespace kova
