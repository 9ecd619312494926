// Right-to-left scripts for a renderer that draws code points left to right
// one by one: Arabic letters are replaced by their joined presentation forms
// and every line is put into visual order (Unicode bidirectional algorithm).
#pragma once

#include <string>
#include <string_view>

namespace kova {

// True when the text holds a Hebrew or Arabic letter.
bool has_rtl_script(std::string_view utf8);
// The text with each line shaped and in visual (left-to-right drawing) order;
// texts without right-to-left letters come back unchanged.
std::string visual_order(std::string_view utf8);

}  // namespace kova
