// What the fault-page tests share: every text a run's cards show, and the
// check that none of it reads "nan" or "inf" as a word.
#pragma once

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "support/harness.hpp"

namespace kova {

inline std::string all_card_text(const PageRun& run) {
    std::string s;
    for (const CardRecord& c : run.page_cards) {
        s += c.title + "\n" + c.headline.value_or("") + "\n" + c.verdict_line.value_or("") + "\n" + c.note.value_or("") + "\n";
        for (const auto& l : c.shown_lines) s += l.text + "\n";
    }
    for (const InputRecord& i : run.page_inputs) s += i.label + ": " + i.value + "\n";
    return s;
}

// "infinite bus" is fine; a number printed as nan or inf is not.
inline void expect_no_nan(const PageRun& run) {
    static const std::regex bad(R"((^|[^A-Za-z])(nan|inf|NaN|Inf)([^A-Za-z]|$))");
    const std::string s = all_card_text(run);
    EXPECT_FALSE(std::regex_search(s, bad)) << s;
}

}  // namespace kova
