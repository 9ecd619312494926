#include "page_text.hpp"

#include "countries.hpp"
#include "number_text.hpp"

namespace kova {

std::string page_text(std::string_view key, std::string_view language, std::string_view default_text) {
    for (const auto& table : PAGE_TEXT_TABLES) {
        if (table.language != language) continue;
        for (const auto& e : table.entries) {
            if (e.key == key) return std::string(e.text);
        }
        break;
    }
    return std::string(default_text);
}

std::string page_text_fill(std::string_view key, std::string_view language, std::string_view default_text,
                           const TextPairs& placeholders) {
    return fill_placeholders(page_text(key, language, default_text), placeholders);
}

std::string page_text(std::string_view key, std::string_view language) {
    return page_text(key, language, page_text(key, "English", key));
}

std::string page_text_fill(std::string_view key, std::string_view language, const TextPairs& placeholders) {
    return fill_placeholders(page_text(key, language), placeholders);
}

std::string_view document_country(Standard s) {
    // Every country of COUNTRIES has a profile; IEC and a home country outside
    // the list take the generic profile.
    const std::string_view home = standard_country(s);
    if (s == Standard::IEC || !country_index(home)) return GENERIC_PROFILE_NAME;
    return home;
}

std::string document_country_in(Standard s, std::string_view language) {
    (void)language;  // country names are shown as the profiles spell them
    return std::string(document_country(s));
}

}  // namespace kova
