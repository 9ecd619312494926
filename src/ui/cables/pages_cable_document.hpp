// The country | document layout the voltage drop, grouping and ambient pages
// share: header with the governing document, identity box, recorded names,
// and after the page's own card the wording box, the comparison with other
// documents and the sources line.
#pragma once

#include <string>
#include <string_view>

#include "cables/document_pages.hpp"
#include "ui/shell/ui.hpp"

namespace kova {

void document_identity_box(const DocumentPageView& view, Standard s);

// Header, identity box and the recorded "Country" and "Document".
void draw_document_head(const DocumentPageView& view, Standard s, std::string_view theme);
// The page's own recorded inputs.
void record_document_inputs(const DocumentPageView& view);
// One row of a two-column input grid: label, id text field of width 120,
// and "Enter a number" in red beside a text that does not parse.
void document_input_row(Ui& ui, const std::string& label, std::string_view id, std::string_view hint, bool error,
                        const std::string& err);
// Wording box, comparison box and sources line.
void draw_document_tail(const DocumentPageView& view, std::string_view theme);

}  // namespace kova
