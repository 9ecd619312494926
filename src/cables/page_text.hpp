// The country | document pages' own text tables (voltage drop "vd2.",
// grouping "gd2.", ambient "ka2."), their lookup, and the two names those
// pages show above their inputs: the document's home country and the document.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "core/cable_text.hpp"
#include "core/standards.hpp"

namespace kova {

struct PageTextEntry {
    std::string_view key;
    std::string_view text;
};

struct PageTextTable {
    std::string_view language;
    std::span<const PageTextEntry> entries;
};

// Only texts the system was given are held; any other language receives the
// defaults the pages pass, which are the English texts.
extern const std::array<PageTextTable, 1> PAGE_TEXT_TABLES;

// The text of the first entry with exactly this key in the table of
// `language`; `default_text` when no table or entry holds it.
std::string page_text(std::string_view key, std::string_view language, std::string_view default_text);
std::string page_text_fill(std::string_view key, std::string_view language, std::string_view default_text,
                           const TextPairs& placeholders);
// The same with the English table's text as the default.
std::string page_text(std::string_view key, std::string_view language);
std::string page_text_fill(std::string_view key, std::string_view language, const TextPairs& placeholders);

// The home country of the Standard's document as its country profile names
// it (the generic profile's title for IEC), and that name in a UI language.
std::string_view document_country(Standard s);
std::string document_country_in(Standard s, std::string_view language);

}  // namespace kova
