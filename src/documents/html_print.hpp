// The HTML print copy of a calculation document: a standalone A4 page that
// opens the browser's print dialog by itself. Every text in it is escaped.
#pragma once

#include <filesystem>
#include <string>

#include "documents/calc_doc.hpp"

namespace kova {

std::string build_print_html(const CalcDoc& doc);

// Writes the copy beside a saved document file, with the same stem, so the
// copy always shows the document it sits beside.
Outcome<std::filesystem::path> write_print_copy_beside(const std::filesystem::path& saved_doc, const CalcDoc& doc);
// Writes a copy with no saved document: in the calculator's sub-folder, under
// the first name that no saved document uses.
Outcome<std::filesystem::path> write_print_copy(const std::filesystem::path& calc_dir, const CalcDoc& doc);

}  // namespace kova
