// The e-mail draft of a calculation document: a "mailto:" link with a subject
// and a plain-text body, percent-encoded, handed to the mail program.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "documents/calc_doc.hpp"

namespace kova {

// Percent-encoding for one mailto field: unreserved ASCII stays, every line
// break becomes %0D%0A, every other byte %XX.
std::string mailto_encode(std::string_view text);

// "mailto:?subject=...&body=..." with the whole document and the saved file's path.
std::string build_mailto_url(const CalcDoc& doc, std::string_view saved_path);

struct MailDraft {
    std::string url;
    bool shortened = false;
};
// The link, no longer than `max_bytes`: when the whole document does not fit,
// whole lines are dropped from the end and the body says that the full
// calculation is in the saved copy, whose path always stays in.
MailDraft build_mail_draft(const CalcDoc& doc, std::string_view saved_path, std::size_t max_bytes);

}  // namespace kova
