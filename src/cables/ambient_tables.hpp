// Ambient-temperature correction: the governing document of each Standard,
// its printed air and ground tables, the reading of a factor at a temperature
// (ka_reading), and the factor the other cable pages apply (ambient_factor).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cables/cable_rules.hpp"

namespace kova {

enum class CableMedium : std::uint8_t { Air = 0, Ground = 1 };
// Column 0 is the thermoplastic / lowest-temperature side of a table, column 1
// the thermosetting / higher-temperature side; the NEC table has three
// (60, 75 and 90 °C). Each table names its own columns.
enum class InsulationRating : std::uint8_t { Pvc70 = 0, Xlpe90 = 1 };

std::string_view insulation_label(InsulationRating r);  // "70 °C PVC", "90 °C XLPE/EPR"

inline constexpr std::size_t KA_MAX_COLUMNS = 3;

struct KaRow {
    std::array<std::optional<double>, KA_MAX_COLUMNS> cols;
    std::string_view label;  // as printed: "35", "31–35", "30 (reference)"
    double lo;               // bounds in °C, inclusive
    double hi;
};

struct KaTable {
    std::span<const KaRow> rows;
    std::array<std::string_view, KA_MAX_COLUMNS> column_labels;
    std::size_t columns = 2;
};

enum class KaReadingKind : std::uint8_t { Interpolated = 0, Exact = 1, None = 2 };

struct KaReading {
    std::string_view row_label;
    std::string_view column_label;
    double factor = 0.0;
    KaReadingKind kind = KaReadingKind::None;
    // Interpolated readings: the two printed rows around the temperature.
    std::string_view lo_label;
    std::string_view hi_label;
};

enum class AmbientFamily : std::uint8_t { Bs7671 = 0, NfC15100 = 1, Nec = 2, Sans10142 = 3, AsNzs3000 = 4, IecGeneric = 5 };

struct AmbientRegime {
    std::string_view document;
    std::string_view wording;
    std::string_view citation;
    std::string_view applies;
    std::string_view air_table;
    std::string_view ground_table;
    std::string_view caveat;
    double air_reference_c;     // not a number when the document states none
    double ground_reference_c;  // likewise
    AmbientFamily family;
};

extern const std::array<AmbientRegime, 7> AMBIENT_REGIMES;  // in AmbientRegimeId order
extern const KaTable KA_TABLE_IEC_AIR, KA_TABLE_IEC_GROUND, KA_TABLE_BS_AIR, KA_TABLE_BS_GROUND, KA_TABLE_NF_AIR,
    KA_TABLE_NF_GROUND, KA_TABLE_SANS_AIR, KA_TABLE_SANS_GROUND, KA_TABLE_NEC_AIR, KA_TABLE_EMPTY;

const AmbientRegime& ambient_regime(Standard s);
const KaTable& ka_table(Standard s, CableMedium medium);
// `column` is the table column (clamped to the table's last one).
KaReading ka_reading(Standard s, double temperature_c, CableMedium medium, std::size_t column);
// The same reading on a given table.
KaReading read_ka_table(const KaTable& table, double temperature_c, std::size_t column);
// The insulation choices the ambient page offers for a Standard: the NEC
// table's three conductor temperatures, or the two insulation ratings.
std::vector<std::string> ka_insulation_options(Standard s);

// NEC Table 310.15(B)(1) columns.
enum class NecColumn : std::uint8_t { C60 = 0, C75 = 1, C90 = 2 };
// The factor of the NEC table's band holding the temperature; none where the
// column prints no factor (the conductor is not usable at that ambient).
std::optional<double> nec_ambient_factor(NecColumn column, double temperature_c);
// The last temperature the column prints a factor for (55, 70 or 85 °C).
double nec_column_limit_c(NecColumn column);

// ---- the factor the wire, ampacity and grouping pages apply ---------------------

// Where a page's ambient factor comes from. The wire tables are thermoplastic
// (70 °C PVC; NEC 60 °C), so the governing air table is read in its column 0.
enum class AmbientBasis : std::uint8_t {
    Exact,          // a printed row of the governing air table
    Interpolated,   // between two printed rows (disclosed)
    HeldBelow,      // colder than the first printed row: that row's factor is held (disclosed)
    NotTabulated,   // hotter than the table, or the column is blank there: no factor
    Approximation,  // no table held for the Standard: the linear rule (disclosed)
};

struct AmbientCorrection {
    double factor;  // not a number when NotTabulated
    AmbientBasis basis;
    KaReading reading;  // the table reading (Exact, Interpolated; HeldBelow: the first row)
    double temperature_c;
};

AmbientCorrection ambient_correction(Standard s, double temperature_c);
// The factor by which an ampacity is multiplied at that ambient; not a number
// where the governing table prints no factor.
double ambient_factor(Standard s, double temperature_c);
// The linear rule kept for Standards whose ambient table is not held:
// 1 up to 30 °C, then 1 − 0.004 per °C, temperature clamped to −20..55 °C.
double linear_ambient_factor(double temperature_c);
// The sentence a page shows beside a factor that is not a plain printed
// value (interpolated, held, not tabulated, approximation); none for Exact.
std::optional<std::string> ambient_disclosure(Standard s, const AmbientCorrection& c);

}  // namespace kova
