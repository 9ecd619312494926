// Reading a typed number the way every cable page does: a text that is not a
// number, or a value the page cannot use, gives no value and a message naming
// the field, never a result computed from a hidden default.
#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace kova {

struct FieldRule {
    double min = 0.0;
    bool min_inclusive = false;  // false: the value must lie above `min`
    double max = std::numeric_limits<double>::infinity();
    // What an empty field stands for (shown as the field's hint); none: an
    // empty field must be filled in.
    std::optional<double> when_empty;
    // An empty field is simply not given (an optional input), with no message.
    bool optional = false;
};

// A value above `min` (and at most `max`).
constexpr FieldRule above(double min, double max = std::numeric_limits<double>::infinity()) {
    FieldRule r;
    r.min = min;
    r.max = max;
    return r;
}
// A value of at least `min`.
constexpr FieldRule at_least(double min) {
    FieldRule r;
    r.min = min;
    r.min_inclusive = true;
    return r;
}

// An ambient temperature: any temperature above absolute zero.
inline constexpr double ABSOLUTE_ZERO_C = -273.15;

// Quantities that must be above zero (a current, a voltage, a length).
inline constexpr FieldRule POSITIVE = above(0.0);
// A power factor or a derating factor: above 0 and at most 1.
inline constexpr FieldRule UNIT_FACTOR = above(0.0, 1.0);

struct FieldRead {
    std::optional<double> value;
    std::optional<std::string> problem;  // "{label}: enter a number." and the like
    bool empty = false;                  // the field was blank
};

// Trimmed, decimal point or comma; "nan", "inf" and "1e400" are no number.
FieldRead read_field(std::string_view label, std::string_view text, const FieldRule& rule,
                     std::string_view language);

// The field label without a trailing colon, for messages and card lines.
std::string field_name(std::string_view label);

}  // namespace kova
