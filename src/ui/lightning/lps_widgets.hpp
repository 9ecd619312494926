// The drawing routines the lightning page's bodies share: the number fields
// with their "Enter a number" note, the two-column input rows, pickers of
// selectable labels, check boxes over widget memory, the notice box and the
// links to related pages.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "core/app.hpp"
#include "core/themes.hpp"
#include "lightning/lps_page.hpp"
#include "ui/shell/ui.hpp"

namespace kova {

inline constexpr Rgb LPS_NOTE_COLOUR{220, 80, 80};
inline constexpr Rgb LPS_ACCENT_COLOUR{200, 150, 40};

// A text field over the widget memory under `id`, then, when `bad` is set and
// the stored text is not blank, the note `note_key` (English "Enter a number")
// in the note colour beside it.
void lps_number_field(std::string_view id, std::string_view hint, bool bad, const App& app, Ui& ui,
                      std::string_view note_key = "lps.err_number", float width = 120.0f);
// The same with the note text given (pages with a text table of their own).
void noted_number_field(Ui& ui, std::string_view id, std::string_view hint, bool bad, std::string_view note,
                        float width = 120.0f);
void lps_number_field_wide(std::string_view id, std::string_view hint, bool bad, const App& app, Ui& ui);

// A two-column input grid (spacing 8 × 6) and its rows.
bool lps_grid_begin(std::string_view id);
void lps_grid_end();
void lps_input_row(std::string_view label, std::string_view id, std::string_view hint, bool bad, const App& app,
                   Ui& ui);
void lps_recorded_input_row(std::string_view label, std::string_view id, std::string_view hint, bool bad,
                            const App& app, Ui& ui);
void lps_wide_input_row(std::string_view label, std::string_view id, std::string_view hint, bool bad, const App& app,
                        Ui& ui);
// The L, W, H rows under the shared ids "lps_l", "lps_w", "lps_h", each
// with its note; `recorded` also records them as inputs.
void lps_dimension_rows(const App& app, Ui& ui, bool recorded, std::string_view hint_l, std::string_view hint_w,
                        std::string_view hint_h);
// A label cell beside an empty value cell whose content the caller draws.
void lps_grid_label(std::string_view label);

// A strong caption and a wrapped row of selectable labels, the one at
// `selected` highlighted; a click stores its row under `id`.
void lps_picker(Ui& ui, std::string_view caption, std::string_view id, std::span<const std::string> labels,
                std::size_t selected);
// The caption without its trailing colons, trimmed: the label an input is recorded under.
std::string caption_label(std::string_view caption);

// A check box over the flag stored under `id` (absent: false); a click is stored at once.
void lps_checkbox(Ui& ui, std::string_view id, std::string_view label);

// The framed notice of a document the page does not calculate.
void lps_notice_box(const LpsNotice& notice);
// The links to the SPD sizing and earth resistance pages.
void related_page_links(App& app);

}  // namespace kova
