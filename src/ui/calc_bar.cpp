#include <imgui.h>

#include "i18n.hpp"
#include "ui/shell.hpp"
#include "ui/widgets.hpp"

namespace kova {

void draw_calc_doc_bar(const CalcDoc& doc, std::string_view language) {
    (void)doc;
    (void)language;
}

}  // namespace kova
