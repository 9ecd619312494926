// Small text helpers shared by the core and the pages.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace kova {

// Removes Unicode white space (UTF-8) from both ends.
std::string_view trim_unicode(std::string_view s);
// Removes ASCII white space (space, tab, line feed, carriage return, form feed, vertical tab).
std::string_view trim_ascii(std::string_view s);

std::string ascii_lower(std::string_view s);
bool starts_with(std::string_view s, std::string_view prefix);

// Replaces each "{}" in turn by the next argument; extra "{}" stay as they are.
std::string fill_positional(std::string_view tmpl, std::initializer_list<std::string_view> args);
// The same over a list built at run time. A "{}" inside an inserted value stays literal.
std::string fill_positional(std::string_view tmpl, std::span<const std::string> args);

// Length in bytes of the UTF-8 sequence that starts with `lead` (1 for a stray byte).
std::size_t utf8_sequence_length(unsigned char lead);
// Decodes the code point at `pos` and advances `pos`; U+FFFD for a malformed sequence.
char32_t utf8_next(std::string_view s, std::size_t& pos);
void utf8_append(std::string& out, char32_t cp);
bool is_unicode_space(char32_t cp);
// True when `s` is well-formed UTF-8 (no overlong forms, no surrogates).
bool is_valid_utf8(std::string_view s);

}  // namespace kova
