#include "core/resources.hpp"

namespace kova {

std::optional<std::span<const unsigned char>> resource(std::string_view name) {
    for (const auto& r : all_resources()) {
        if (r.name == name) return r.bytes;
    }
    return std::nullopt;
}

}  // namespace kova
