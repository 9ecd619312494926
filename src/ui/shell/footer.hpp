// The footer strip: clock, date, the document country with its flag, and the
// public IP address once the optional lookup has found it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/app.hpp"
#include "platform/platform.hpp"

namespace kova {

// Widget-memory id of the height the footer needs (its rows of text).
inline constexpr const char* FOOTER_HEIGHT_ID = "shell.footer_height";

// One footer item as read from the left; `flag_country` marks the flag image.
struct FooterItem {
    std::string text;
    std::optional<std::string> flag_country;
};

// The country the footer names: the current page's own country, else the
// standard's home country, else the selected country.
std::string footer_country(Page page, Standard standard, std::size_t country_idx);

// The footer's items, left to right as the user reads them.
std::vector<FooterItem> footer_items(std::string_view time_label, std::string_view date_label,
                                     std::string_view country_label, std::string_view language, Page page,
                                     Standard standard, std::size_t country_idx, const platform::DateTime& now,
                                     const std::optional<IpCountry>& ip);

}  // namespace kova
