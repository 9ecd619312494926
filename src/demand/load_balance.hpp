// Three-phase board balance: on what basis each standard lets the page judge
// the unbalance of the line currents, and the computation itself.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/cable_card.hpp"
#include "core/i18n.hpp"
#include "core/standards.hpp"

namespace kova {

enum class BalanceFamily : std::uint8_t { Nema, Iec, Informative, Unverified };

struct BalanceRule {
    std::optional<double> ok_pct;
    std::optional<double> caution_pct;
    std::string_view citation;
    std::string_view basis;
    BalanceFamily family;
};

BalanceRule balance_rule_for(Standard s);
std::string_view balance_basis_label(BalanceFamily f);
std::string_view balance_basis_key(BalanceFamily f);
std::string_view balance_citation_key(BalanceFamily f);
std::string balance_basis_text(const BalanceRule& rule, const Translator& t);
// The country part of a standard's display name: the text between its first
// "(" and last ")", else the whole name.
std::string_view standard_region_text(Standard s);
std::string_view region_text_of(std::string_view name);

struct BalanceResult {
    double average, unbalance_pct, neutral_a;
    int band;  // 0 within the OK band, 1 caution, 2 above
    std::string_view heaviest;
};
// None when the three currents (negatives counted as 0) average 0.
std::optional<BalanceResult> load_balance(double l1, double l2, double l3);

CableCard load_balance_card(Standard s, double l1, double l2, double l3, const Translator& t);

}  // namespace kova
