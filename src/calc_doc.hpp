// The calculation document: what a page showed, as a record that can be
// saved, printed and mailed.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace kova {

using DocRow = std::pair<std::string, std::string>;  // (label, value)

struct CalcDoc {
    std::string calc_key;
    std::string calc_title;
    std::string country;
    std::string standard;
    std::string created;  // "YYYY-MM-DD HH:MM", local time
    std::vector<DocRow> rows;
    std::vector<DocRow> inputs;
    std::vector<std::string> notes;
    std::string lang;
};

// A new document stamped with the local date and time (minutes); inputs and
// language are left for the caller.
CalcDoc build_calc_doc(std::string calc_key, std::string calc_title, std::string country, std::string standard,
                       std::vector<DocRow> rows, std::vector<std::string> notes);

}  // namespace kova
