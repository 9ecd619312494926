#include "ui/textures.hpp"

#include <iostream>
#include <map>
#include <string>

#include "resources.hpp"

namespace kova {
namespace {

TextureUploader& uploader_slot() {
    static TextureUploader u;
    return u;
}

}  // namespace

void set_texture_uploader(TextureUploader uploader) { uploader_slot() = std::move(uploader); }

TextureHandle upload_texture(const RgbaImage& image) {
    if (uploader_slot()) return uploader_slot()(image);
    static std::uintptr_t next_id = 1;
    return TextureHandle{next_id++, image.width, image.height};
}

RgbaImage decode_embedded_or_blank(std::string_view resource_name, std::string_view failure_prefix) {
    const auto bytes = resource(resource_name);
    std::string error = "resource missing";
    if (bytes) {
        auto decoded = decode_image(*bytes);
        if (decoded.image) return std::move(*decoded.image);
        error = decoded.error;
    }
    std::cerr << failure_prefix << error << '\n';
    RgbaImage blank;
    blank.width = blank.height = 1;
    blank.pixels.assign(4, 0);
    return blank;
}

TextureHandle icon_texture() { return upload_texture(decode_embedded_or_blank("icon.ico", "failed to decode app icon: ")); }

TextureHandle logo_texture() { return upload_texture(decode_embedded_or_blank("logo.png", "failed to decode logo: ")); }

TextureHandle warranty_badge_texture() {
    return upload_texture(decode_embedded_or_blank("warranty_badge.png", "failed to decode warranty badge: "));
}

std::optional<TextureHandle> country_flag_texture(std::string_view country) {
    (void)country;
    return std::nullopt;
}

}  // namespace kova
