// What the Transformer Fault Level page says about the governing document of
// the selected Standard: its name, the arithmetic it follows, its supply,
// voltage-factor, impedance and withstand statements with their clauses, and
// the page's own table of long reference sentences (TF_TEXTS).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/country_profiles.hpp"
#include "core/rule_family.hpp"
#include "core/standards.hpp"

namespace kova {

struct TfTextEntry {
    std::string_view key;
    std::string_view text;
};
struct TfLanguageTexts {
    std::string_view language;
    std::vector<TfTextEntry> entries;
};
// English only: other languages fall back to the English text the caller passes.
const std::vector<TfLanguageTexts>& TF_TEXTS();

// The key's text in `language` from TF_TEXTS; the fallback when the language,
// the key or a non-blank text is missing.
std::string tf_text(std::string_view key, std::string_view fallback, std::string_view language);
// The advisory headline with {document} filled, or the fallback.
std::string tf_hero_text(std::string_view document_text, std::string_view fallback, std::string_view language);

// The governing document in English, and as shown in a language.
std::string transformer_document(Standard s);
std::string transformer_document_text(Standard s, std::string_view language);

// The family's statements, each through tr_or.
std::string transformer_basis_statement(RuleFamily f, std::string_view language);
std::string transformer_supply_statement(RuleFamily f, std::string_view language);
std::string transformer_voltage_factor_statement(RuleFamily f, std::string_view language);
std::optional<std::string> transformer_arithmetic_statement(RuleFamily f, std::string_view language);

std::string transformer_subtitle_default(Standard s);
std::string transformer_subtitle(Standard s, std::string_view language);
std::string transformer_basis_line(Standard s, const CountryProfile& profile, std::string_view language);
std::string transformer_card_note(RuleFamily f, std::string_view language);

// The rule sentences of the rules card.
std::vector<std::string> tf_rule_lines(RuleFamily f, std::string_view language);

// The reference section: three paragraphs, each with its citation.
struct TfReferenceParagraph {
    std::string text;
    std::string citation;
};
std::vector<TfReferenceParagraph> transformer_reference(RuleFamily f, std::string_view language);

// The page's foot line by family (English; key tf.sources).
std::string_view transformer_sources(RuleFamily f);

// The worked examples and the formula note.
extern const std::string_view TF_WORKED_IEC_EN;
std::string transformer_worked_example_other(std::string_view language);
std::string transformer_formula_note(std::string_view language);

}  // namespace kova
