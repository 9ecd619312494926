// The 207 pages: one list (core/data/pages.def) gives the enumeration, keys,
// English titles, icons, navigation groups, countries and the dispatch table.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace kova {

enum class Page : std::uint8_t {
#define KV_PAGE(value, name, title, icon, group, country, kind) name = value,
#include "core/data/pages.def"
#undef KV_PAGE
};

inline constexpr std::size_t PAGE_COUNT = 207;

enum class NavGroup : std::uint8_t { Calculators, Reference, System };

// How the dispatcher calls a page function: with the application object, or
// (five static country pages) with the theme id only.
enum class PageKind : std::uint8_t { WithApp, ThemeOnly };

struct NavGroupInfo {
    NavGroup group;
    std::string_view name;      // the group's name text
    std::string_view title_key;
    std::string_view title_en;
};
extern const std::array<NavGroupInfo, 3> NAV_GROUPS;

// Navigation order; also the order of `--page list`.
extern const std::array<Page, PAGE_COUNT> ALL_PAGES;

std::string_view page_key(Page p);         // "page.wire_sizing"
std::string_view page_short_name(Page p);  // "wire_sizing"
std::string_view page_title_en(Page p);
std::string_view page_icon(Page p);
NavGroup page_group(Page p);
std::string_view page_group_name(Page p);  // the name text of PAGE_GROUPS
std::optional<std::string_view> page_country(Page p);
PageKind page_kind(Page p);

// The page whose short name equals `name` ignoring ASCII case, in ALL_PAGES order.
std::optional<Page> page_from_short_name(std::string_view name);

// Strict-weak "sorts before" of a group's pages: pages without a country first,
// then by country name compared byte by byte.
bool nav_order_by_country(Page a, Page b);

inline std::size_t index_of(Page p) { return static_cast<std::size_t>(p); }

}  // namespace kova
