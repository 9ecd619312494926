// Files from data/ compiled into the program (icon, pictures, text tables).
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace kova {

struct Resource {
    std::string_view name;  // path below data/, e.g. "icon.ico"
    std::span<const unsigned char> bytes;
};

const std::vector<Resource>& all_resources();
std::optional<std::span<const unsigned char>> resource(std::string_view name);

}  // namespace kova
