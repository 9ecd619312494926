#include "cables/grouping_tables.hpp"

#include <cmath>

namespace kova {

double nec_band_factor(double x) {
    if (x <= 3) return 1.00;
    if (x <= 6) return 0.80;
    if (x <= 9) return 0.70;
    if (x <= 20) return 0.50;
    if (x <= 30) return 0.45;
    if (x <= 40) return 0.40;
    return 0.35;
}

const GroupingRegime& grouping_regime(Standard s) {
    return GROUPING_REGIMES[static_cast<std::size_t>(cable_rules(s).grouping)];
}

GroupingFactor row_factor(const GroupingRow& row, double x) {
    GroupingFactor f;
    if (!std::isfinite(x) || row.cells.empty()) return f;
    f.last = row.cells.back().count;
    if (x < row.cells.front().count) {
        // Below the first printed column (a single circuit where the table starts at two).
        f.kind = GroupingKind::Exact;
        f.value = 1.0;
        f.at_column = true;
        return f;
    }
    for (std::size_t i = 0; i + 1 < row.cells.size(); ++i) {
        const GroupingCell& a = row.cells[i];
        const GroupingCell& b = row.cells[i + 1];
        if (!(x <= b.count)) continue;
        if (std::fabs(x - a.count) < 1e-9 || std::fabs(x - b.count) < 1e-9) {
            f.kind = GroupingKind::Exact;
            f.value = std::fabs(x - a.count) < 1e-9 ? a.factor : b.factor;
            f.at_column = true;
            return f;
        }
        f.kind = GroupingKind::Interpolated;
        f.lo = a.count;
        f.hi = b.count;
        f.value = a.factor + (b.factor - a.factor) * (x - a.count) / (b.count - a.count);
        return f;
    }
    // Above the last printed column.
    if (row.stops_at_last) return GroupingFactor{.last = f.last};
    f.kind = GroupingKind::Exact;
    f.value = row.cells.back().factor;
    f.held = true;
    return f;
}

GroupingFactor grouping_factor(Standard s, std::size_t row_index, double count) {
    const GroupingRegime& regime = grouping_regime(s);
    if (regime.id == GroupingRegimeId::Nec) {
        GroupingFactor f;
        if (!std::isfinite(count)) return f;
        f.kind = GroupingKind::Exact;
        f.value = nec_band_factor(count);
        f.at_column = true;
        f.nec_band = true;
        return f;
    }
    if (row_index < regime.rows.size()) return row_factor(regime.rows[row_index], count);
    return {};
}

}  // namespace kova
