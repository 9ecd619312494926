// The per-frame records of what a page showed: its result cards and its
// labelled inputs, plus the document context of the frame. The dispatcher
// empties them before the page; the central panel reads them after it.
// They live on the UI thread only.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kova {

struct CardLineRecord {
    std::string text;
    bool met = true;
};

struct CardRecord {
    std::string title;
    std::vector<std::string> lines;  // the lines drawn as met
    // Every line in drawing order, met or not: documents keep the not-met
    // lines too, so the saved record never reads cleaner than the screen.
    std::vector<CardLineRecord> shown_lines;
    std::optional<std::string> headline;
    std::optional<std::string> note;  // the citation; may be present and empty
    std::optional<std::string> verdict_line;
};

struct InputRecord {
    std::string label;
    std::string value;
};

void push_card(CardRecord card);
void set_last_card_verdict(std::string_view line);
void clear_cards();
const std::vector<CardRecord>& page_cards();

void upsert_input(std::string_view label, std::string value);
void clear_inputs();
const std::vector<InputRecord>& page_inputs();

void set_doc_country(std::string_view country);
void set_doc_code(std::string_view code);
std::string doc_country();
std::string doc_code();

}  // namespace kova
