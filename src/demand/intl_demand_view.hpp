// What the international demand page shows for each regime, computed without
// the GUI: the input rows of every regime, the result card (or the awaiting
// card) and the breakdown table.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/cable_card.hpp"
#include "core/i18n.hpp"
#include "demand/intl_demand.hpp"

namespace kova {

enum class UnitKind { VA, A, Pts, W };
std::string_view unit_hint(UnitKind u);

struct UnitRow {
    std::string_view key;
    std::string_view english;
    std::string_view id;
    UnitKind unit;
};

// Counts ("pts"): a field's value cut towards zero, at most 4294967295.
std::uint32_t demand_count(double value);
// Whether a count field shows "Enter a number": anything but an optional "+"
// and digits up to 4294967295 (blank text shows nothing).
bool count_text_refused(std::string_view text);

struct DemandTable {
    std::string title;
    std::size_t columns = 0;
    std::vector<std::vector<std::string>> rows;  // the first is the header row
    std::vector<std::vector<bool>> strong;       // per cell
};

struct IntlDemandView {
    CableCard card;
    std::optional<DemandTable> table;  // none on the awaiting card
};

// ---- UK ----
extern const UnitRow UK_LIGHTING_ROW;
extern const UnitRow UK_COOKING_ROW;
extern const std::array<UnitRow, 5> UK_LOAD_ROWS;  // storage heater to EV, after the showers
std::string uk_ring_label(const Translator& t, int row);    // rows 1..4
std::string uk_shower_label(const Translator& t, int row);  // rows 1..3
std::string uk_ring_id(int row);
std::string uk_shower_id(int row);
IntlDemandView uk_demand_view(const OsgA2Inputs& in, bool three_phase, const Translator& t);

// ---- NEC ----
extern const std::array<UnitRow, 6> NEC_APPLIANCE_ROWS;
// The heating / A/C rows shown for a choice.
std::vector<UnitRow> nec_hvac_rows(NecHvacChoice c);
extern const std::array<std::pair<std::string_view, std::string_view>, 6> NEC_HVAC_OPTIONS;
IntlDemandView nec_demand_view(const Nec22082Inputs& in, const Translator& t);

// ---- AS/NZS ----
extern const std::array<UnitRow, 6> ASNZS_ROWS;
IntlDemandView asnzs_demand_view(const C1Inputs& in, bool three_phase, const Translator& t);

// ---- NBR ----
extern const std::array<UnitRow, 10> NBR_ROWS;
IntlDemandView nbr_demand_view(const NbrInputs& in, std::uint64_t voltage_index, std::uint64_t arrangement_index,
                               const Translator& t);

// ---- SANS ----
extern const std::array<UnitRow, 7> ZA_ROWS;
IntlDemandView za_demand_view(const AnnexCInputs& in, bool three_phase, const Translator& t);

}  // namespace kova
