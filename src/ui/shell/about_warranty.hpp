// The About window, and the warranty window with its body and claim.
#pragma once

#include <string_view>
#include <vector>

#include "core/app.hpp"
#include "core/themes.hpp"

namespace kova {

// The gold of the maker's name and the warranty headings, by look.
Rgb gold_colour(bool dark);
// A warranty section body split at every blank line (empty pieces kept).
std::vector<std::string_view> warranty_paragraphs(std::string_view body);
void warranty_section(std::string_view heading, std::string_view body, Rgb colour);
void draw_warranty(const TextureHandle& badge, const App& app, Rgb gold);
// The claim button's effect: the feedback form prefilled as a warranty claim.
void apply_warranty_claim(App& app);

}  // namespace kova
