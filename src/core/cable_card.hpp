// What a cable page's result card shows, computed without the GUI so that
// the tests see every line, the ones drawn in the fail colour included (those
// are not recorded for the calculation document).
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kova {

enum class CardOutcome { Pass, Fail, Info };

struct CableCardLine {
    std::string text;
    bool ok = true;  // false: drawn in the fail colour and left out of the document
    // false: a figure shown for information only, neither met nor unmet, so
    // it stays off the record whatever `ok` says.
    bool recorded = true;
};

struct CableCard {
    std::string title;
    std::optional<std::string> headline;
    std::optional<std::pair<CardOutcome, std::string>> verdict;
    std::vector<CableCardLine> lines;
    std::optional<std::string> note;  // the citation
};

}  // namespace kova
