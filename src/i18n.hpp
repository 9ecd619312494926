// Translation lookup: every visible text by key in the UI language, falling
// back to English, then the key, then the caller's English default.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kova {

struct App;

// The lookup rule over the translation tables, without the cache.
std::optional<std::string_view> lookup_translation(std::string_view language, std::string_view key);
// The same through the per-thread cache.
std::optional<std::string_view> tr_cached(std::string_view language, std::string_view key);

// The text in `language`, else English, else the key itself.
std::string tr(std::string_view key, std::string_view language);
// The text in the App's UI language; the caller's default when no table holds the key.
std::string t(const App& app, std::string_view key, std::string_view default_en);
std::string t_for(std::size_t country_idx, std::size_t language_idx, std::string_view key,
                  std::string_view default_en);
std::string tr_or(std::string_view key, std::string_view default_en, std::string_view language);
// As tr_or, and the default also when the text is only white space.
std::string tr_nonblank(std::string_view key, std::string_view default_en, std::string_view language);

}  // namespace kova
