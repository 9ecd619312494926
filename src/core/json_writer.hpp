// Helpers for writing JSON text by hand, so files keep an exact, stable layout.
#pragma once

#include <string>
#include <string_view>

namespace kova {

// Appends `s` as a JSON string literal: quote, backslash and control
// characters escaped, everything else written as UTF-8.
void append_json_string(std::string& out, std::string_view s);
std::string json_string(std::string_view s);

}  // namespace kova
