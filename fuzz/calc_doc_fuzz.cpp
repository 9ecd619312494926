// The calculation document reader, and what is made of every document it
// accepts: the same document read back from its own text, a print copy with
// sound markup, and a mail link that holds only encoded text and fits.
#include "core/text.hpp"
#include "documents/calc_doc.hpp"
#include "documents/html_print.hpp"
#include "documents/mail_draft.hpp"
#include "fuzz_check.hpp"
#include "html_check.hpp"

namespace {

bool is_unreserved(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

bool is_hex(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }

// "mailto:?subject=…&body=…" with every other byte percent-encoded; a cut
// link may end early but never inside an escape.
bool sound_mail_link(std::string_view url) {
    constexpr std::string_view PREFIX = "mailto:?subject=";
    if (!url.starts_with(PREFIX)) return false;
    bool body_seen = false;
    for (std::size_t i = PREFIX.size(); i < url.size(); ++i) {
        const char c = url[i];
        if (c == '%') {
            if (i + 2 >= url.size()) return false;
            if (!is_hex(url[i + 1]) || !is_hex(url[i + 2])) return false;
            i += 2;
        } else if (c == '&' && !body_seen && std::string_view("&body=").starts_with(url.substr(i, 6))) {
            // A cut link may end inside the separator.
            body_seen = true;
            i += 5;
        } else if (!is_unreserved(c)) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = kova::fuzz::as_text(data, size);
    const auto doc = kova::parse_calc_doc(text);
    FUZZ_CHECK(doc || !doc.error.empty(), "a refusal says why");
    // A saved file that is not UTF-8 is refused before it is parsed.
    if (!doc || !kova::is_valid_utf8(text)) return 0;

    const auto back = kova::parse_calc_doc(kova::serialize_calc_doc(*doc.value));
    FUZZ_CHECK(back && *back.value == *doc.value, "what is written reads back equal");

    const std::string html = kova::build_print_html(*doc.value);
    const std::string_view fault = kova::fuzz::html_fault(html);
    FUZZ_CHECK(fault.empty(), std::string(fault).c_str());

    const std::string url = kova::build_mailto_url(*doc.value, "/home/ada/Calculations/x y.kova.json");
    FUZZ_CHECK(sound_mail_link(url), "the mail link is encoded");
    // The draft fits whatever room the command line leaves.
    const std::size_t room = 40 + (size * 7) % 4000;
    const kova::MailDraft draft = kova::build_mail_draft(*doc.value, "/home/ada/x.kova.json", room);
    FUZZ_CHECK(draft.url.size() <= room, "the draft fits");
    FUZZ_CHECK(draft.url.size() < 16 || sound_mail_link(draft.url), "the shortened link is encoded");
    return 0;
}
