// Number and text forms the cable pages share beyond number_text.hpp.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kova {

// Fixed-point with exactly `decimals` digits, zeros kept, ties to even on the
// exact binary value (as "{:.N}" prints); "-" for a value that is not finite.
std::string fixed_text(double x, unsigned decimals);

// A typed number the way the id-keyed fields read it: trimmed, decimal point
// only (a comma does not parse), finite; none otherwise.
std::optional<double> parse_point_number(std::string_view text);

using TextPairs = std::vector<std::pair<std::string, std::string>>;

// The key's text in `language` (blank or missing: the fallback), with every
// "{name}" replaced pair by pair.
std::string tr_fill(std::string_view language, std::string_view key, std::string_view fallback,
                    const TextPairs& pairs);

}  // namespace kova
