// The shared page widgets. result_card and number_field also record what
// they show, so any page built from them can be saved, printed and mailed.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/app.hpp"
#include "core/themes.hpp"
#include "ui/shell/ui.hpp"

namespace kova {

enum class Verdict { Pass, Fail, Info };

struct CardLine {
    std::string text;
    bool ok = true;  // drawn in the pass colour and recorded; else the fail colour
    // false: an information line in the text colour, neither met nor unmet,
    // left out of the record.
    bool recorded = true;
};

using CardVerdict = std::pair<Verdict, std::string>;

// "✔  {}", "✖  {}" or "○  {}".
std::string verdict_line(Verdict v, std::string_view text);

void page_header(std::string_view title, std::string_view subtitle, std::string_view theme);

void result_card(std::string_view title, std::string_view theme, std::optional<std::string> headline,
                 std::optional<CardVerdict> verdict, std::vector<CardLine> lines, std::optional<std::string> note);

// A labelled number field over caller-owned text; the number parsed from the
// text as it was at the start of the call. The hint shows in an empty field
// (what an empty field stands for).
std::optional<double> number_field(std::string_view label, std::string& text, std::string_view unit,
                                   std::string_view hint = {});

// Records an input for the page's document: "—" for an empty value, the unit
// appended after a space when given.
void record_input(std::string_view label, std::string_view value, std::string_view unit);

// A text field whose text lives in widget memory under `id`.
void id_text_field(Ui& ui, std::string_view id, std::string_view hint, float width);
// A number field in widget memory; the default when the text is not a number
// (a decimal comma is not accepted here).
double id_number_field(App& app, Ui& ui, std::string_view id, double default_value);

void error_note(std::string_view text, bool show);

// One clickable navigation or menu row; true when clicked.
bool nav_item(bool selected, std::optional<std::string_view> flag_country, std::optional<std::string_view> icon,
              std::string_view label, std::optional<std::string_view> tooltip);

// Combo-box bodies: a click stores the row's index in widget memory under `id`.
void option_combo_rows(Ui& ui, std::span<const std::string_view> options, std::size_t current, std::string_view id);
void option_combo_rows_flagged(Ui& ui, std::span<const std::string_view> options, std::size_t current,
                               std::string_view id, bool& changed);
void phase_combo_rows(Ui& ui, const std::array<std::string_view, 3>& options, std::size_t current,
                      std::string_view id);
void three_phase_checkbox(bool& three_phase);
void rcd_type_combo_items(std::string_view& selected);

// Text helpers for pages.
void label_text(std::string_view text);
void weak_label(std::string_view text);
// Weak text in the small style (notes and citations under a page's parts).
void small_weak_label(std::string_view text);
void colored_label(std::string_view text, Rgb colour);
void strong_label(std::string_view text);
void vertical_space(float points);

}  // namespace kova
