#include "cables/field_check.hpp"

#include <cmath>

#include "core/cable_text.hpp"
#include "core/number_text.hpp"
#include "core/text.hpp"

namespace kova {

std::string field_name(std::string_view label) {
    std::string s(trim_unicode(label));
    while (!s.empty() && (s.back() == ':' || s.back() == ' ')) s.pop_back();
    return s;
}

FieldRead read_field(std::string_view label, std::string_view text, const FieldRule& rule,
                     std::string_view language) {
    FieldRead r;
    const std::string name = field_name(label);
    auto problem = [&](std::string_view key, std::string_view fallback, const TextPairs& extra = {}) {
        TextPairs pairs{{"field", name}};
        pairs.insert(pairs.end(), extra.begin(), extra.end());
        r.problem = tr_fill(language, key, fallback, pairs);
        r.value.reset();
        return r;
    };
    if (trim_unicode(text).empty()) {
        r.empty = true;
        if (rule.when_empty) {
            r.value = rule.when_empty;
            return r;
        }
        if (rule.optional) return r;
        return problem("cab.err_empty", "{field}: enter a value.");
    }
    const auto v = parse_num(text);
    if (!v) return problem("cab.err_number", "{field}: enter a number.");
    const bool low = rule.min_inclusive ? *v < rule.min : !(*v > rule.min);
    if (low) {
        if (rule.min_inclusive) {
            return problem("cab.err_min", "{field}: enter a value of at least {min}.", {{"min", fmt_shortest(rule.min)}});
        }
        return problem("cab.err_above", "{field}: enter a value above {min}.", {{"min", fmt_shortest(rule.min)}});
    }
    if (*v > rule.max) {
        return problem("cab.err_max", "{field}: enter a value of at most {max}.", {{"max", fmt_shortest(rule.max)}});
    }
    r.value = v;
    return r;
}

}  // namespace kova
