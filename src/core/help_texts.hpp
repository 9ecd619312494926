// The Help page's texts: English defaults by key, the tools table and the
// glossary (names and terms stay English; descriptions are translated).
#pragma once

#include <array>
#include <string_view>

namespace kova {

struct HelpText {
    std::string_view key;
    std::string_view english;
};
struct HelpRow {
    std::string_view name;  // shown as is in every language
    std::string_view key;   // of its description
};

extern const std::array<HelpText, 29> HELP_DEFAULTS;
extern const std::array<HelpRow, 10> HELP_TOOLS;
extern const std::array<HelpRow, 12> HELP_GLOSSARY;

// The English default of a help key; empty for a key the table lacks.
std::string_view help_default(std::string_view key);

}  // namespace kova
