#include "cables/ambient_tables.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/number_text.hpp"

namespace kova {
std::string_view insulation_label(InsulationRating r) {
    return r == InsulationRating::Pvc70 ? "70 \u00b0C PVC" : "90 \u00b0C XLPE/EPR";
}

const AmbientRegime& ambient_regime(Standard s) {
    return AMBIENT_REGIMES[static_cast<std::size_t>(cable_rules(s).ambient)];
}

const KaTable& ka_table(Standard s, CableMedium medium) {
    const bool air = medium == CableMedium::Air;
    switch (cable_rules(s).ambient) {
        case AmbientRegimeId::Nec:
        case AmbientRegimeId::Csa: return air ? KA_TABLE_NEC_AIR : KA_TABLE_EMPTY;
        case AmbientRegimeId::AsNzs: return KA_TABLE_EMPTY;
        case AmbientRegimeId::Sans: return air ? KA_TABLE_SANS_AIR : KA_TABLE_SANS_GROUND;
        case AmbientRegimeId::Bs: return air ? KA_TABLE_BS_AIR : KA_TABLE_BS_GROUND;
        case AmbientRegimeId::NfC: return air ? KA_TABLE_NF_AIR : KA_TABLE_NF_GROUND;
        case AmbientRegimeId::Iec: break;
    }
    return air ? KA_TABLE_IEC_AIR : KA_TABLE_IEC_GROUND;
}

KaReading read_ka_table(const KaTable& table, double temperature_c, std::size_t column) {
    KaReading none;
    const auto rows = table.rows;
    if (rows.empty()) return none;
    const std::size_t c = std::min(column, table.columns - 1);
    const std::string_view col_label = table.column_labels[c];
    // A temperature that is not a number stays one and matches no row.
    const double t = std::clamp(temperature_c, -40.0, 200.0);
    bool inside_row = false;
    for (const auto& row : rows) {
        if (row.lo <= t && t <= row.hi) {
            if (auto f = row.cols[c]) return KaReading{row.label, col_label, *f, KaReadingKind::Exact, {}, {}};
            inside_row = true;
            break;
        }
    }
    // Inside a printed row whose column is blank: that blank is the document's answer.
    if (inside_row || rows.size() == 1) return none;
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
        const KaRow& a = rows[i];
        const KaRow& b = rows[i + 1];
        if (!(a.hi < t && t < b.lo)) continue;
        const auto fa = a.cols[c];
        const auto fb = b.cols[c];
        if (!fa || !fb) return none;
        const double f = *fa + (t - a.hi) * (*fb - *fa) / (b.lo - a.hi);
        return KaReading{a.label, col_label, f, KaReadingKind::Interpolated, a.label, b.label};
    }
    return none;
}

KaReading ka_reading(Standard s, double temperature_c, CableMedium medium, std::size_t column) {
    return read_ka_table(ka_table(s, medium), temperature_c, column);
}

std::vector<std::string> ka_insulation_options(Standard s) {
    if (ambient_regime(s).family == AmbientFamily::Nec) {
        return {"60 \u00b0C (TW, UF)", "75 \u00b0C (THWN, XHHW)", "90 \u00b0C (THWN-2, XHHW-2)"};
    }
    return {std::string(insulation_label(InsulationRating::Pvc70)),
            std::string(insulation_label(InsulationRating::Xlpe90))};
}

std::optional<double> nec_ambient_factor(NecColumn column, double temperature_c) {
    const KaReading r = read_ka_table(KA_TABLE_NEC_AIR, temperature_c, static_cast<std::size_t>(column));
    if (r.kind == KaReadingKind::None) return std::nullopt;
    return r.factor;
}

double nec_column_limit_c(NecColumn column) {
    double last = 0;
    for (const KaRow& row : KA_TABLE_NEC_AIR.rows) {
        if (row.cols[static_cast<std::size_t>(column)]) last = row.hi;
    }
    return last;
}

double linear_ambient_factor(double temperature_c) {
    const double t = std::clamp(temperature_c, -20.0, 55.0);
    if (t <= 30.0) return 1.0;
    return std::max(0.75, 1.0 - 0.004 * (t - 30.0));
}

AmbientCorrection ambient_correction(Standard s, double temperature_c) {
    const KaTable& table = ka_table(s, CableMedium::Air);
    if (table.rows.empty()) {
        return {linear_ambient_factor(temperature_c), AmbientBasis::Approximation, {}, temperature_c};
    }
    const KaReading r = read_ka_table(table, temperature_c, 0);
    if (r.kind == KaReadingKind::Exact) return {r.factor, AmbientBasis::Exact, r, temperature_c};
    if (r.kind == KaReadingKind::Interpolated) return {r.factor, AmbientBasis::Interpolated, r, temperature_c};
    // Colder than the first printed row: a cable carries more, never less, so
    // holding the first printed factor stays on the safe side.
    const KaRow& first = table.rows.front();
    if (first.cols[0] && std::clamp(temperature_c, -40.0, 200.0) < first.lo) {
        const KaReading held{first.label, table.column_labels[0], *first.cols[0], KaReadingKind::Exact, {}, {}};
        return {*first.cols[0], AmbientBasis::HeldBelow, held, temperature_c};
    }
    return {std::numeric_limits<double>::quiet_NaN(), AmbientBasis::NotTabulated, r, temperature_c};
}

double ambient_factor(Standard s, double temperature_c) { return ambient_correction(s, temperature_c).factor; }

std::optional<std::string> ambient_disclosure(Standard s, const AmbientCorrection& c) {
    const AmbientRegime& regime = ambient_regime(s);
    const KaTable& table = ka_table(s, CableMedium::Air);
    const std::string source = std::string(regime.document) + " " + std::string(regime.air_table) + " (" +
                               std::string(table.column_labels[0]) + ")";
    const std::string t = fmt_shortest(c.temperature_c);
    switch (c.basis) {
        case AmbientBasis::Exact:
            // The generic IEC layer stands in for a national table that is not held.
            if (regime.family == AmbientFamily::IecGeneric && s != Standard::IEC && c.factor != 1.0) {
                return "Ambient factor " + fmt_num(c.factor, 3) + " from " + source + ": no national ambient table of " +
                       std::string(standard_name(s)) + " is held \u2014 verify against the national code.";
            }
            return std::nullopt;
        case AmbientBasis::Interpolated:
            return "Ambient factor " + fmt_num(c.factor, 3) + " interpolated between the printed rows " +
                   std::string(c.reading.lo_label) + " and " + std::string(c.reading.hi_label) + " \u00b0C of " +
                   source + ": no row is printed at " + t + " \u00b0C.";
        case AmbientBasis::HeldBelow:
            return source + " prints no row below " + std::string(c.reading.row_label) + " \u00b0C: its factor " +
                   fmt_num(c.factor, 2) + " is held at " + t + " \u00b0C.";
        case AmbientBasis::NotTabulated:
            return source + " prints no ambient factor at " + (std::isfinite(c.temperature_c) ? t : "-") +
                   " \u00b0C: the conductor is not usable at this ambient, so no ampacity is given; no other "
                   "document's factor is substituted.";
        case AmbientBasis::Approximation:
            return "Approximation: no ambient-correction table of " + std::string(regime.document) + " is held (" +
                   std::string(regime.air_table) + "), so the factor " + fmt_num(c.factor, 3) +
                   " comes from the linear rule 1 \u2212 0.004 \u00d7 (T \u2212 30), not from the document.";
    }
    return std::nullopt;
}

}  // namespace kova
