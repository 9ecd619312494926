// Transformer Harmonic K-Factor: the K-factor, loss factor, K-rating and
// derating of a load's harmonic current spectrum.
#include <string>
#include <vector>

#include <imgui.h>

#include "core/app.hpp"
#include "core/cable_text.hpp"
#include "core/i18n.hpp"
#include "core/text.hpp"
#include "power/k_factor.hpp"
#include "ui/shell/page_functions.hpp"
#include "ui/shell/page_widgets.hpp"

namespace kova {
namespace {

std::string kf_id(std::uint32_t order) { return "kf_h" + std::to_string(order) + "_s"; }

// The percent typed under `id`, or `fallback`; `bad` set when the text is
// not blank and is not a finite number.
double kf_percent(const Ui& ui, const std::string& id, double fallback, bool& bad) {
    const std::string text = ui.memory.text(id).value_or("");
    if (auto v = parse_point_number(text)) return *v;
    if (!trim_unicode(text).empty()) bad = true;
    return fallback;
}

}  // namespace

void page_k_factor(App& app, Ui& ui) {
    page_header(t(app, "page.k_factor", "Transformer Harmonic K-Factor"),
                "Compute the UL 1561 K-factor Kh = SUM Ih\u00b2\u00b7h\u00b2 from the load harmonic spectrum, see the "
                "eddy-current loss factor, the smallest standard K-rating that covers it, and how far a linear-rated "
                "(K-1) transformer would need derating (IEEE C57.110 style guidance).",
                app.theme);
    vertical_space(6.0f);
    const std::size_t preset = std::min<std::size_t>(memory_index(ui, "kf_preset", 0), 3);
    strong_label(t(app, "kf.preset", "Load type preset:"));
    ImGui::PushID("kf_preset");
    for (std::size_t i = 0; i < KF_PRESETS.size(); ++i) {
        ImGui::SameLine();
        ImGui::PushID(static_cast<int>(i));
        if (inline_selectable(t(app, KF_PRESETS[i].key, KF_PRESETS[i].english), i == preset)) {
            ui.memory.set_index("kf_preset", i);
        }
        ImGui::PopID();
    }
    ImGui::PopID();
    weak_label(t(app, "kf.preset_hint",
                 "Preset fills the harmonic entries below - edit any percent for a measured spectrum."));

    bool bad = false;
    std::vector<HarmonicEntry> spectrum;
    spectrum.push_back({1, kf_percent(ui, kf_id(1), 100.0, bad)});
    ImGui::PushStyleVar(ImGuiStyleVar_CellPadding, ImVec2(4.0f, 3.0f));
    if (ImGui::BeginTable("##kf_inputs", 3, ImGuiTableFlags_SizingFixedFit)) {
        ImGui::TableNextRow();
        ImGui::TableSetColumnIndex(0);
        strong_label(t(app, "kf.fund", "Fundamental I1 (% of rated)"));
        ImGui::TableSetColumnIndex(1);
        id_text_field(ui, kf_id(1), "e.g. 100", 100.0f);
        for (std::uint32_t h : KF_HARMONICS) {
            spectrum.push_back({h, kf_percent(ui, kf_id(h), 0.0, bad)});
            const double hint = kf_preset_percent(preset, h);
            ImGui::TableNextRow();
            ImGui::TableSetColumnIndex(0);
            cell_text("h" + std::to_string(h));
            ImGui::TableSetColumnIndex(1);
            id_text_field(ui, kf_id(h), hint > 0 ? fixed_text(hint, 0) : "0", 70.0f);
            ImGui::TableSetColumnIndex(2);
            cell_text("%");
        }
        ImGui::EndTable();
    }
    ImGui::PopStyleVar();
    if (bad) colored_label(t(app, "kf.err_number", "Enter a number (or leave 0)"), Rgb{220, 80, 80});
    vertical_space(8.0f);

    const auto cards = k_factor_cards(spectrum, bad, [&app](std::string_view key, std::string_view en) {
        return t(app, key, en);
    });
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (i > 0) vertical_space(8.0f);
        draw_cable_card(cards[i], app.theme);
    }
    vertical_space(6.0f);
    weak_label(
        "K-factor notes: UL 1561 defines Kh = SUM Ih(pu)^2 * h^2 \u2014 harmonic currents heat winding eddy losses in "
        "proportion to h^2, so a 50% third harmonic alone quadruples-plus the eddy heating (K = 3.25). Standard UL "
        "ratings run from K-1 to K-50 (1, 4, 9, 13, 20, 30, 40, 50) \u2014 pick the smallest rating at or above the "
        "computed Kh. K-4 suits offices with some IT load; K-13 suits dense IT/data rooms; K-20+ suits hospitals and "
        "VFD-heavy plants. IEEE C57.110 is the derating companion for existing units (eddy-loss weighting identical); "
        "as rough guidance a K-1 dry-type feeding a Kh=13 load should be limited to about 1/sqrt(13) ~ 28% of "
        "nameplate \u2014 confirm with the manufacturer. Reducing harmonics at source (K-rated or delta-wye "
        "transformers, phase shifting, active filters) is always cheaper than oversizing.");
}

}  // namespace kova
