// Drawing pieces the machine pages share: monospace result lines, text
// fields in widget memory laid out in a grid with their "Enter a number"
// notes, and number fields rebuilt from a stored value.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/app.hpp"
#include "ui/shell/ui.hpp"

namespace kova {

// RGB 220, 80, 80: the colour of an input-error note.
void input_error_label(std::string_view text);
void mono_line(std::string_view text);
void heading_line(std::string_view text);

struct MemoryFieldRow {
    std::string_view key;
    std::string_view label_en;
    std::string_view id;
    std::string_view hint;
};
// A two-column grid (label, text field of `width`), with `error_text` beside
// a field whose text is not blank and does not parse.
void memory_field_grid(App& app, Ui& ui, std::string_view grid_id, std::span<const MemoryFieldRow> rows, float width,
                       std::string_view error_text);

// A field rebuilt from `stored` every frame (typed text kept while editing);
// `accept` says whether a typed number may replace the stored one. Gives the
// value to use; `bad` is set while the typed text is not an accepted number,
// and the note `error_text` then shows beside the field.
double rebuilt_value_field(Ui& ui, std::string_view id, double stored, std::string_view hint, float width,
                           const std::function<std::string(double)>& format,
                           const std::function<bool(double)>& accept, std::string_view error_text, bool& bad);

// A labelled number field over caller-owned text with "Enter a number" beside
// it when the text is not blank and does not parse; gives the parsed number.
std::optional<double> noted_number_field(std::string_view label, std::string& text, std::string_view unit,
                                         std::string_view error_text, bool& any_bad);

}  // namespace kova
