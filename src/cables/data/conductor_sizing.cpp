#include "cables/conductor_sizing.hpp"
#include "cables/field_check.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "core/cable_text.hpp"
#include "core/countries.hpp"
#include "core/i18n.hpp"
#include "core/number_text.hpp"

namespace kova {

const std::array<double, 16> IEC_CSA_SERIES = {1.5, 2.5, 4, 6, 10, 16, 25, 35, 50, 70, 95, 120, 150, 185, 240, 300};

// Copper, PVC, 30 °C ambient; columns A1, A2, B1, B2, C, D1, D2.
const std::array<std::array<std::array<double, 7>, 16>, 2> IEC_AMPACITY_PVC_CU = {{
    // IEC 60364-5-52 Table B.52.2, two loaded conductors.
    {{
        {14.5, 14, 17.5, 16.5, 19.5, 22, 22},
        {19.5, 18.5, 24, 23, 27, 29, 28},
        {26, 25, 32, 30, 36, 37, 38},
        {34, 32, 41, 38, 46, 46, 48},
        {46, 43, 57, 52, 63, 60, 64},
        {61, 57, 76, 69, 85, 78, 83},
        {80, 75, 101, 90, 112, 99, 110},
        {99, 92, 125, 111, 138, 119, 132},
        {119, 110, 151, 133, 168, 140, 156},
        {151, 139, 192, 168, 213, 173, 192},
        {182, 167, 232, 201, 258, 204, 230},
        {210, 192, 269, 232, 299, 231, 261},
        {240, 219, 300, 258, 344, 261, 293},
        {273, 248, 341, 294, 392, 292, 331},
        {321, 291, 400, 344, 461, 336, 382},
        {367, 334, 458, 394, 530, 379, 427},
    }},
    // IEC 60364-5-52 Table B.52.4, three loaded conductors.
    {{
        {13.5, 13, 15.5, 15, 17.5, 18, 19},
        {18, 17.5, 21, 20, 24, 24, 24},
        {24, 23, 28, 27, 32, 30, 33},
        {31, 29, 36, 34, 41, 38, 41},
        {42, 39, 50, 46, 57, 50, 54},
        {56, 52, 68, 62, 76, 64, 70},
        {73, 68, 89, 80, 96, 82, 92},
        {89, 83, 110, 99, 119, 98, 110},
        {108, 99, 134, 118, 144, 116, 130},
        {136, 125, 171, 149, 184, 143, 162},
        {164, 150, 207, 179, 223, 169, 193},
        {188, 172, 239, 206, 259, 192, 220},
        {216, 196, 262, 225, 299, 217, 246},
        {245, 223, 296, 255, 341, 243, 278},
        {286, 261, 346, 297, 403, 280, 320},
        {328, 298, 394, 339, 464, 316, 359},
    }},
}};

const std::array<double, 20> IEC_DEVICE_LADDER = {6,  8,  10,  13,  16,  20,  25,  32,  40,  50,
                                                  63, 80, 100, 125, 160, 200, 250, 315, 400, 500};

TabulatedAmpacity tabulated_ampacity(double csa_mm2, InstallationMethod method, bool three_loaded) {
    for (std::size_t i = 0; i < IEC_CSA_SERIES.size(); ++i) {
        if (std::fabs(IEC_CSA_SERIES[i] - csa_mm2) < 1e-9) {
            return {IEC_AMPACITY_PVC_CU[three_loaded ? 1 : 0][i][static_cast<std::size_t>(method)], {}};
        }
    }
    return {std::nullopt, "csa must be a standard IEC value"};
}

ConductorSizing size_conductor(double ib, InstallationMethod method, bool three_loaded, double ca, double cg) {
    constexpr double INF = std::numeric_limits<double>::infinity();
    constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    ConductorSizing out{ib, INF, INF, NaN, NaN, -1, false};
    for (double r : IEC_DEVICE_LADDER) {
        if (r >= ib) {
            out.in_rating = r;
            break;
        }
    }
    if (std::isinf(out.in_rating)) return out;
    const double ca_f = std::isnan(ca) ? 0.05 : std::max(ca, 0.05);
    const double cg_f = std::isnan(cg) ? 0.05 : std::max(cg, 0.05);
    out.iz_required = out.in_rating / (ca_f * cg_f);
    const auto& table = IEC_AMPACITY_PVC_CU[three_loaded ? 1 : 0];
    for (std::size_t i = 0; i < table.size(); ++i) {
        const double v = table[i][static_cast<std::size_t>(method)];
        if (v >= out.iz_required) {
            out.csa = IEC_CSA_SERIES[i];
            out.iz_tab = v;
            out.index = static_cast<std::int64_t>(i);
            out.found = true;
            break;
        }
    }
    return out;
}

CableCard conductor_sizing_card(const ConductorSizing& z, std::size_t country_idx, std::size_t language_idx) {
    CableCard card;
    card.title = t_for(country_idx, language_idx, "cd.result", "Result (IEC 60364-5-52)");
    card.headline = z.found ? fixed_text(z.csa, 1) + " mm\u00b2" : std::string("\u2014");
    card.note = "IEC 60364-5-52 Tables B.52.2 / B.52.4 (PVC, Cu, 30 \u00b0C), cl. 433.1 (Ib \u2264 In \u2264 Iz)";
    const bool in_finite = std::isfinite(z.in_rating);
    card.lines.push_back({"Ib = " + fixed_text(z.ib, 1) + " A \u2192 In = " +
                              (in_finite ? fixed_text(z.in_rating, 0) : std::string("\u2014")) +
                              " A (IEC 60269/60898 R10 series)",
                          in_finite});
    if (std::isfinite(z.iz_required)) {
        card.lines.push_back({"Iz_req = In/(Ca\u00b7Cg) = " + fixed_text(z.iz_required, 1) + " A", true});
    }
    if (z.found) {
        card.lines.push_back({"Chosen " + fmt_shortest(z.csa) + " mm\u00b2: tabulated Iz = " + fixed_text(z.iz_tab, 1) +
                                  " A \u2265 " + fixed_text(z.iz_required, 1) + " A \u2713",
                              true});
    }
    return card;
}

ConductorInputs read_conductor_inputs(std::string_view ib, std::string_view ca, std::string_view cg,
                                      std::size_t country_idx, std::size_t language_idx) {
    const std::string_view language = ui_language(country_idx, language_idx);
    auto label = [&](std::string_view key, std::string_view en) { return t_for(country_idx, language_idx, key, en); };
    FieldRule ib_rule = POSITIVE;
    ib_rule.when_empty = 16.0;
    FieldRule ca_rule = POSITIVE;
    ca_rule.when_empty = 1.0;
    FieldRule cg_rule = UNIT_FACTOR;
    cg_rule.when_empty = 1.0;
    const FieldRead fib = read_field(label("cd.ib", "Design current Ib (A)"), ib, ib_rule, language);
    const FieldRead fca = read_field(label("cd.ca", "Ambient factor Ca"), ca, ca_rule, language);
    const FieldRead fcg = read_field(label("cd.cg", "Grouping factor Cg"), cg, cg_rule, language);
    ConductorInputs in;
    for (const FieldRead* f : {&fib, &fca, &fcg}) {
        if (f->problem && !in.problem) in.problem = f->problem;
    }
    in.ib = fib.value.value_or(16.0);
    in.ca = fca.value.value_or(1.0);
    in.cg = fcg.value.value_or(1.0);
    return in;
}

CableCard conductor_sizing_waiting_card(const std::string& problem, std::size_t country_idx, std::size_t language_idx) {
    CableCard card;
    card.title = t_for(country_idx, language_idx, "cd.result", "Result (IEC 60364-5-52)");
    card.note = "IEC 60364-5-52 Tables B.52.2 / B.52.4 (PVC, Cu, 30 \u00b0C), cl. 433.1 (Ib \u2264 In \u2264 Iz)";
    card.verdict = {CardOutcome::Info, problem};
    return card;
}

}  // namespace kova
