#include "checks/ecuador_branch.hpp"

#include "core/number_text.hpp"
#include "core/text.hpp"

namespace kova {

RuleOutcome ec_branch_verdict(const EcuadorBranchRule& row, double rating_a, double points) {
    const std::string rating = fmt_shortest(rating_a);
    if (rating_a > row.max_breaker_a) {
        return {false, fill_positional(
                           "{} A exceeds the {} A maximum for this Ecuador circuit class (NEC-SB-IE \"Circuitos\": "
                           "lighting 15 A, socket-outlets 20 A, specials per Tabla 5)",
                           {rating, fmt_shortest(row.max_breaker_a)})};
    }
    // The small allowance keeps a rating typed equal to the ampacity from
    // failing on the last bit of its binary value.
    if (rating_a > row.cable_ampacity_a + 0.001) {
        return {false, fill_positional("Conductor capacity: {} mm² carries {} A but the device is {} A — In ≤ Iz "
                                       "(NEC-SB-IE \"Conductor sizing\"; Tabla 310-16 NEC)",
                                       {fmt_shortest(row.min_csa_mm2), fmt_shortest(row.cable_ampacity_a), rating})};
    }
    if (row.max_points > 0.0 && points > row.max_points) {
        const std::string_view noun =
            row.kind == "lighting" ? "puntos de alumbrado (lighting points)" : "salidas polarizadas (socket-outlets)";
        return {false,
                fill_positional("{} {} on one circuit exceeds the maximum of {} permitted by NEC-SB-IE (Circuits)",
                                {fmt_shortest(points), noun, fmt_shortest(row.max_points)})};
    }
    return {true, {}};
}

}  // namespace kova
