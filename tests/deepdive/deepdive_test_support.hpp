// What the deep-dive page tests share: a fresh App with widget-memory setters,
// the card lookups, and the check that no shown text carries "nan" or "inf".
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/app.hpp"
#include "core/registries.hpp"
#include "support/harness.hpp"
#include "support/input.hpp"

namespace kova {

inline constexpr std::string_view PASS_MARK = "\u2714  ";
inline constexpr std::string_view FAIL_MARK = "\u2716  ";
inline constexpr std::string_view INFO_MARK = "\u25CB  ";

inline std::string pass_line(std::string_view text) { return std::string(PASS_MARK) + std::string(text); }
inline std::string fail_line(std::string_view text) { return std::string(FAIL_MARK) + std::string(text); }
inline std::string info_line(std::string_view text) { return std::string(INFO_MARK) + std::string(text); }

class DeepDivePage : public ::testing::Test {
protected:
    void SetUp() override {
        clear_widget_focus();
        app = fresh_app();
    }
    void set(std::string_view id, std::string_view text) { app->widget_memory.set_text(id, std::string(text)); }
    void tick(std::string_view id, bool on = true) { app->widget_memory.set_flag(id, on); }
    void pick(std::string_view id, std::uint64_t i) { app->widget_memory.set_index(id, i); }
    PageRun run(Page p, int frames = 1) { return run_page(*app, p, frames); }

    std::unique_ptr<App> app;
};

// The card of that title; fails the test when it is missing.
inline const CardRecord& card_of(const PageRun& run, std::string_view title) {
    const CardRecord* c = run.card(title);
    if (c == nullptr) {
        ADD_FAILURE() << "no card titled " << title;
        static const CardRecord none;
        return none;
    }
    return *c;
}

// Every line as shown, met or not.
inline std::vector<std::string> shown_texts(const CardRecord& c) {
    std::vector<std::string> out;
    for (const CardLineRecord& l : c.shown_lines) out.push_back(l.text);
    return out;
}

inline std::vector<bool> shown_flags(const CardRecord& c) {
    std::vector<bool> out;
    for (const CardLineRecord& l : c.shown_lines) out.push_back(l.met);
    return out;
}

// True when the text holds "nan" or "inf" as a word of its own.
inline bool shows_non_number(std::string_view text) {
    auto is_word = [](char ch) {
        return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9');
    };
    for (std::string_view bad : {"nan", "inf", "NaN", "Inf"}) {
        for (std::size_t at = text.find(bad); at != std::string_view::npos; at = text.find(bad, at + 1)) {
            const bool left = at == 0 || !is_word(text[at - 1]);
            const bool right = at + bad.size() >= text.size() || !is_word(text[at + bad.size()]);
            if (left && right) return true;
        }
    }
    return false;
}

inline void expect_no_non_number(const PageRun& run, std::string_view context) {
    for (const CardRecord& c : run.page_cards) {
        std::vector<std::string> texts = shown_texts(c);
        texts.push_back(c.headline.value_or(""));
        texts.push_back(c.verdict_line.value_or(""));
        for (const std::string& s : texts) EXPECT_FALSE(shows_non_number(s)) << context << ": " << s;
    }
}

}  // namespace kova
