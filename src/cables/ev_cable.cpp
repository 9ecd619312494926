#include "cables/ev_cable.hpp"

#include <algorithm>

#include "core/cable_text.hpp"
#include "core/i18n.hpp"
#include "core/number_text.hpp"
#include "core/text.hpp"

namespace kova {

const std::array<double, 6> EV_RATINGS = {16, 32, 48, 63, 80, 125};
const std::array<double, 11> EV_CSA_SERIES = {1.5, 2.5, 4, 6, 10, 16, 25, 35, 50, 70, 95};

namespace {

using Column = std::array<double, 11>;
// 0: the section is not offered in that material.
constexpr Column CU_XLPE_C = {23, 32, 42, 54, 75, 100, 127, 158, 192, 246, 298};
constexpr Column CU_XLPE_B = {21.5, 30, 40, 51, 70, 94, 119, 148, 180, 229, 278};
constexpr Column CU_PVC_B = {16.5, 23, 30, 38, 52, 69, 90, 111, 133, 168, 201};
constexpr Column CU_PVC_C = {17.5, 24, 32, 41, 57, 76, 101, 125, 153, 196, 238};
constexpr Column AL_XLPE = {0, 24, 33, 42, 57, 75, 97, 117, 141, 182, 221};
constexpr Column AL_PVC = {0, 18.5, 25, 32, 43, 57, 75, 92, 110, 140, 170};

bool is_code(std::string_view text, std::string_view code) { return ascii_lower(text) == code; }

// Resistivity at operating temperature, mΩ·mm²/m.
double ev_resistivity(std::string_view material, std::string_view insulation) {
    const bool xlpe = is_code(insulation, "xlpe");
    if (is_code(material, "cu")) return xlpe ? 23.5 : 22.5;
    if (is_code(material, "al")) return xlpe ? 47.1 : 45.1;
    return 22.5;
}

bool is_three_phase(std::string_view phase) { return is_code(phase, "3p"); }

}  // namespace

std::array<double, 11> ev_ampacity_column(std::string_view material, std::string_view insulation,
                                          std::string_view method) {
    const bool xlpe = is_code(insulation, "xlpe");
    const bool b = is_code(method, "b");
    if (is_code(material, "al")) return xlpe ? AL_XLPE : AL_PVC;
    if (is_code(material, "cu")) {
        if (xlpe) return b ? CU_XLPE_B : CU_XLPE_C;
        return b ? CU_PVC_B : CU_PVC_C;
    }
    return CU_PVC_C;
}

EvCableSizing size_ev_cable(double in_a, double length_m, std::string_view phase, std::string_view material,
                            std::string_view insulation, std::string_view method, double limit_pct) {
    const double required = in_a > 0 ? 1.25 * in_a : 0.0;
    if (!(required > 0) || !(length_m > 0) || !(limit_pct > 0)) return {required, 0, 0, false};
    const auto column = ev_ampacity_column(material, insulation, method);
    const double rho = ev_resistivity(material, insulation);
    const bool three = is_three_phase(phase);
    for (std::size_t i = 0; i < EV_CSA_SERIES.size(); ++i) {
        if (column[i] < required) continue;
        const double s = EV_CSA_SERIES[i];
        // Drop at the full rated current (not 1.25 × In), reactance ignored.
        const double volts = (three ? 1.7320508075688772 : 2.0) * in_a * length_m * rho / s / 1000.0;
        const double pct = volts / (three ? 400.0 : 230.0) * 100.0;
        if (limit_pct >= pct) return {required, s, pct, true};
    }
    return {required, 0, 0, false};
}

std::string_view ev_protective_device(double in_a) {
    if (in_a <= 20) return "20 A B-curve MCB";
    if (in_a <= 32) return "40 A B-curve MCB";
    if (in_a <= 48) return "50 A B-curve MCB";
    if (in_a <= 63) return "63 A B-curve MCB";
    if (in_a <= 80) return "80 A B-curve MCB";
    return "125 A B-curve MCB";
}

CableCard ev_cable_card(const EvChoices& c, double length_m, double limit_pct, std::size_t country_idx,
                        std::size_t language_idx) {
    auto t = [&](std::string_view key, std::string_view en) { return t_for(country_idx, language_idx, key, en); };
    const double in_a = EV_RATINGS[std::min<std::size_t>(c.rating, EV_RATINGS.size() - 1)];
    const bool xlpe = c.ins == 0;
    const std::string_view phase = c.sys == 0 ? "1p" : "3p";
    const std::string_view material = c.mat == 0 ? "cu" : "al";
    const std::string_view insulation = xlpe ? "xlpe" : "pvc";
    const std::string_view method = c.meth == 0 ? "c" : "b";
    const EvCableSizing sizing = size_ev_cable(in_a, length_m, phase, material, insulation, method, limit_pct);
    const auto column = ev_ampacity_column(material, insulation, method);

    double amp_chosen = 0.0;
    double amp_only = 0.0;
    for (std::size_t i = 0; i < EV_CSA_SERIES.size(); ++i) {
        if (sizing.found && EV_CSA_SERIES[i] == sizing.csa) amp_chosen = column[i];
        if (amp_only == 0.0 && column[i] >= 1.25 * in_a) amp_only = EV_CSA_SERIES[i];
    }

    CableCard card;
    card.title = t("ev.card_title", "EV cable sizing result");
    card.note =
        "Sized for the FULL EVSE rated current with no diversity (IEC 60364-7-722), required ampacity = 1.25 x In "
        "(guidance), ampacity tables IEC 60364-5-52 B.52.2/B.52.4/B.52.5 (method B/C, Cu/Al, PVC/XLPE), voltage drop "
        "at operating temperature with reactance ignored (accurate below ~25 mm\u00b2). RCD per 722.531.2.101: Type A "
        "30 mA + 6 mA DC (RDC-DD or Type B).";
    if (!(length_m > 0)) {
        const std::string text = t("ev.enter_len", "Enter the circuit length to size the cable.");
        card.verdict = {CardOutcome::Info, text};
        card.headline = text;
        return card;
    }
    card.headline = "In = " + fixed_text(in_a, 0) + " A \u00b7 required = " + fixed_text(1.25 * in_a, 1) +
                    " A (1.25 x In) \u00b7 " + std::string(EV_SYS_OPTIONS[c.sys == 0 ? 0 : 1]) + " / " +
                    std::string(EV_INS_OPTIONS[xlpe ? 0 : 1]) + " / " + std::string(EV_METH_OPTIONS[c.meth == 0 ? 0 : 1]);
    if (!sizing.found) {
        card.verdict = {CardOutcome::Fail,
                        t("ev.verdict_fail",
                          "No standard section up to 95 mm\u00b2 meets both limits \u2014 parallel cables, a "
                          "higher-voltage (three-phase) supply or a reduced drop limit is needed.")};
        card.lines.push_back(
            {t("ev.no_fit", "Nothing in the table fits: try three-phase, a shorter run or a larger drop limit."),
             false});
        return card;
    }
    card.verdict = {CardOutcome::Pass,
                    fill_placeholders(t("ev.verdict_pass",
                                            "Use {cs} mm\u00b2 \u2014 drop {drop:.2} % (limit {limit:.1} %), "
                                            "ampacity {amp:.0} A."),
                                          {{"cs", fixed_text(sizing.csa, 1)},
                                           {"drop:.2", fixed_text(sizing.drop_pct, 2)},
                                           {"limit:.1", fixed_text(limit_pct, 1)},
                                           {"amp:.0", fixed_text(amp_chosen, 0)}})};
    card.lines.push_back({t("ev.rec_cs", "Recommended cross-section") + ": " + fixed_text(sizing.csa, 1) +
                              " mm\u00b2 (ampacity " + fixed_text(amp_chosen, 0) + " A)",
                          true});
    card.lines.push_back({t("ev.drop_label", "Voltage drop") + ": " + fixed_text(sizing.drop_pct, 2) + " % (" +
                              (xlpe ? "90 \u00b0C" : "70 \u00b0C") + " operating-temp resistance)",
                          true});
    card.lines.push_back({t("ev.device_label", "Protective device") + ": " + std::string(ev_protective_device(in_a)),
                          true});
    card.lines.push_back({t("ev.design_label", "Design current") + ": " + fixed_text(in_a, 0) +
                              " A (no diversity per IEC 60364-7-722)",
                          true});
    card.lines.push_back(
        {t("ev.amp_only", "Ampacity-only cross-check") + ": " + fixed_text(amp_only, 1) + " mm\u00b2 (ampacity-only pick)",
         true});
    card.lines.push_back({"RCD: RCD Type A 30 mA + DC-leakage handling 6 mA (RDC-DD or Type B) per IEC 60364-7-722 "
                          "722.531.2.101",
                          true});
    return card;
}

}  // namespace kova
