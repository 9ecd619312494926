#include "i18n.hpp"

#include <map>
#include <utility>

#include "app.hpp"
#include "countries.hpp"
#include "pages.hpp"
#include "text.hpp"

namespace kova {

std::optional<std::string_view> lookup_translation(std::string_view language, std::string_view key) {
    // The English page titles come from the page table.
    if (language == "English" && starts_with(key, "page.")) {
        if (auto p = page_from_short_name(key.substr(5)); p && page_key(*p) == key) return page_title_en(*p);
    }
    return std::nullopt;
}

std::optional<std::string_view> tr_cached(std::string_view language, std::string_view key) {
    thread_local std::map<std::pair<std::string, std::string>, std::optional<std::string_view>, std::less<>> cache;
    const std::pair<std::string, std::string> k{std::string(language), std::string(key)};
    if (auto it = cache.find(k); it != cache.end()) return it->second;
    auto result = lookup_translation(language, key);
    cache.emplace(k, result);
    return result;
}

std::string tr(std::string_view key, std::string_view language) {
    if (auto s = tr_cached(language, key)) return std::string(*s);
    if (auto s = tr_cached("English", key)) return std::string(*s);
    return std::string(key);
}

std::string tr_or(std::string_view key, std::string_view default_en, std::string_view language) {
    std::string s = tr(key, language);
    if (s == key) return std::string(default_en);
    return s;
}

std::string t_for(std::size_t country_idx, std::size_t language_idx, std::string_view key,
                  std::string_view default_en) {
    return tr_or(key, default_en, ui_language(country_idx, language_idx));
}

std::string t(const App& app, std::string_view key, std::string_view default_en) {
    return t_for(app.country, app.language, key, default_en);
}

std::string tr_nonblank(std::string_view key, std::string_view default_en, std::string_view language) {
    std::string s = tr(key, language);
    if (s != key && !trim_unicode(s).empty()) return s;
    return std::string(default_en);
}

}  // namespace kova
