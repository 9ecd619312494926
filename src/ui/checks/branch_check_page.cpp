#include "ui/checks/branch_check_page.hpp"

#include <algorithm>
#include <string>

#include <imgui.h>

#include "core/i18n.hpp"
#include "core/number_text.hpp"
#include "core/settings.hpp"
#include "core/text.hpp"
#include "ui/shell/page_widgets.hpp"
#include "ui/shell/widgets.hpp"

namespace kova {

std::string branch_page_title(const App& app, const BranchCheckPage& page) {
    switch (page.title_source) {
        case TitleSource::Fixed:
            return std::string(page.title);
        case TitleSource::Translated:
            return tr(page_key(page.page), app_ui_language(app));
        case TitleSource::TranslatedOrFixed:
            return t(app, page_key(page.page), page.title);
    }
    return std::string(page.title);
}

namespace {

std::uint64_t read_index(const App& app, const Ui& ui, const IndexSlot& slot) {
    if (slot.field) return app.*slot.field;
    return ui.memory.index(slot.memory_id).value_or(0);
}

void store_index(App& app, Ui& ui, const IndexSlot& slot, std::size_t i) {
    if (slot.field) {
        app.*slot.field = i;
    } else {
        ui.memory.set_index(slot.memory_id, i);
    }
}

// A checkbox over an App bool, or over a widget-memory bool that is written
// back every frame. Gives the tick after this frame's click.
bool device_box(App& app, Ui& ui, const FlagSlot& slot, std::string_view text) {
    const std::string label = shown(text);
    if (slot.field) {
        ImGui::Checkbox(label.c_str(), &(app.*slot.field));
        return app.*slot.field;
    }
    const bool before = ui.memory.flag(slot.memory_id).value_or(false);
    bool ticked = before;
    ImGui::Checkbox(label.c_str(), &ticked);
    ui.memory.set_flag(slot.memory_id, ticked);
    return slot.counts_next_frame ? before : ticked;
}

void circuit_combo(App& app, Ui& ui, const BranchCheckPage& page, std::uint64_t stored, const BranchRule& row) {
    const std::string id = "##" + std::string(page.combo_id);
    const std::string preview = shown(row.label);
    if (!ImGui::BeginCombo(id.c_str(), preview.c_str())) return;
    for (std::size_t i = 0; i < page.rules.size(); ++i) {
        // The position keeps entries with equal labels apart.
        const std::string entry = shown(page.rules[i].label) + "##" + std::to_string(i);
        if (ImGui::Selectable(entry.c_str(), stored == i) && stored != i) store_index(app, ui, page.circuit, i);
    }
    ImGui::EndCombo();
}

std::vector<CardLine> card_lines(std::span<const PageText> texts) {
    std::vector<CardLine> lines;
    lines.reserve(texts.size());
    for (const auto& t : texts) lines.push_back(CardLine{render(t), true});
    return lines;
}

// The measured Zs of the page's field as it stood before this frame's edit;
// 0 when not measured, none for text that is no usable Zs.
std::optional<double> zs_field(Ui& ui, const ZsInput& zs) {
    std::string text = ui.memory.text(zs.memory_id).value_or(std::string());
    const std::string before = text;
    number_field(zs.label, text, zs.unit);
    ui.memory.set_text(zs.memory_id, text);
    return parse_measured_zs(before);
}

std::optional<double> saved_number_field(App& app, const SavedNumberInput& input) {
    const std::optional<double> v = number_field(input.label, app.*input.text, input.unit);
    set_saved_field(app.fields, input.saved_key, app.*input.text);
    return v;
}

void points_drag(App& app, const PointsInput& points) {
    label_text(points.label);
    ImGui::SameLine();
    const std::string id = "##" + std::string(points.label);
    const std::uint32_t lo = 0;
    ImGui::DragScalar(id.c_str(), ImGuiDataType_U32, &(app.*points.count), points.speed, &lo, &points.max);
    app.*points.count = std::min(app.*points.count, points.max);
}

void device_combo(App& app, const LoopTableCheck& loop) {
    const std::size_t last = loop.device_labels.size() - 1;
    const std::size_t current = std::min<std::size_t>(app.*loop.device_index, last);
    const std::string id = "##" + std::string(loop.device_combo_id);
    if (!ImGui::BeginCombo(id.c_str(), shown(loop.device_labels[current]).c_str())) return;
    for (std::size_t i = 0; i <= last; ++i) {
        if (ImGui::Selectable(shown(loop.device_labels[i]).c_str(), current == i)) app.*loop.device_index = i;
    }
    ImGui::EndCombo();
}

}  // namespace

void draw_info_card(const InfoCard& card, std::string_view theme) {
    std::optional<CardVerdict> verdict;
    if (!card.info.text.empty()) verdict = CardVerdict{Verdict::Info, render(card.info)};
    result_card(card.title, theme, render(card.headline), verdict, card_lines(card.lines),
                std::string(card.citation));
}

namespace {

void info_card(const InfoCard& card, std::string_view theme) { draw_info_card(card, theme); }

}  // namespace

void draw_branch_check(App& app, Ui& ui, const BranchCheckPage& page) {
    page_header(branch_page_title(app, page), page.intro, app.theme);

    // The row is fixed for the frame; a new choice shows from the next frame.
    const std::uint64_t stored = read_index(app, ui, page.circuit);
    const BranchRule& row = clamped_row(page.rules, stored);
    circuit_combo(app, ui, page, stored, row);

    const std::optional<double> rating = number_field("Breaker rating", app.*page.rating_text, "A");
    if (!page.rating_saved_key.empty()) set_saved_field(app.fields, page.rating_saved_key, app.*page.rating_text);
    const LoopTableCheck* loop = page.loop_table;
    if (loop) device_combo(app, *loop);
    std::optional<double> zs = 0.0;
    if (!page.zs.label.empty()) zs = zs_field(ui, page.zs);
    BranchInputs in;
    in.rcd_fitted = device_box(app, ui, page.rcd, page.rcd_box);
    if (!page.second_box.empty()) in.second_fitted = device_box(app, ui, page.second, page.second_box);
    LoopTableInputs loop_in;
    if (loop) {
        loop_in.rating = rating;
        loop_in.row_max_a = row.max_breaker_a;
        loop_in.device_index = app.*loop->device_index;
        loop_in.rcd_fitted = in.rcd_fitted;
        loop_in.inside_zone = device_box(app, ui, loop->zone, loop->zone_box);
        loop_in.category3 = device_box(app, ui, loop->category3, loop->category3_box);
        loop_in.zs = saved_number_field(app, loop->zs);
        loop_in.idn = saved_number_field(app, loop->idn);
    }
    if (page.points.count) points_drag(app, page.points);
    std::optional<std::uint64_t> count;
    if (page.count.text) {
        std::string text = app.*page.count.text;
        number_field(page.count.label, text, "", std::to_string(DEFAULT_CIRCUIT_COUNT));
        app.*page.count.text = text;
        set_saved_field(app.fields, page.count.saved_key, text);
        count = parse_circuit_count(app.*page.count.text);
    }
    vertical_space(10.0f);

    std::vector<CardLine> lines;
    const AuxSupply* aux = page.aux_supply;
    const std::string_view aux_remark = !aux ? "" : row.aux_flag ? aux->remark_set : aux->remark_clear;
    // Line 1's third "{}": the code's conductor floor, else the aux remark.
    const double floor = page.verdict.conductor_floor_mm2;
    const std::string third = floor > 0.0 ? fmt_num(floor, 1) : std::string(aux_remark);
    lines.push_back(CardLine{
        fill_positional(page.branch_line, {fmt_num(row.min_csa_mm2, 1), fmt_num(row.max_breaker_a, 0), third}),
        true});
    if (!page.points_line.empty() && row.max_points) {
        lines.push_back(CardLine{fill_positional(page.points_line, {std::to_string(*row.max_points)}), true});
    }
    const LoopTableResult loop_out = loop && loop->check ? loop->check(loop_in) : LoopTableResult{};
    for (const std::string& l : loop_out.branch_lines) lines.push_back(CardLine{l, true});
    if (page.loop_line != LoopLine::None) {
        lines.push_back(CardLine{loop_ceiling_line(row, page.loop_line, page.zs_basis), true});
    }
    for (auto& l : card_lines(page.notes)) lines.push_back(std::move(l));

    std::string headline;
    CardVerdict verdict;
    if (rating && *rating > 0.0 && page.count.text && !count) {
        // A count that is no whole number is not read as some other count.
        headline = "Awaiting circuit count";
        verdict = CardVerdict{Verdict::Info, fill_positional("Enter \"{}\" as a whole number of circuits (0 or more).",
                                                             {page.count.label})};
    } else if (rating && *rating > 0.0 && !zs) {
        // A Zs that is no number is not read as "not measured".
        headline = std::string(ZS_AWAITING_HEADLINE);
        verdict = CardVerdict{Verdict::Info, std::string(ZS_AWAITING)};
    } else if (rating && *rating > 0.0) {
        in.rating_a = *rating;
        if (count) in.circuits_on_rcd = *count;
        in.zs_ohm = *zs;
        if (page.points.count) in.points = app.*page.points.count;
        const RuleOutcome outcome = branch_verdict(page.verdict, row, in);
        if (outcome.passed && loop_out.failed) {
            headline = std::string(loop->failed_headline);
            verdict = CardVerdict{Verdict::Fail, std::string(loop->failed_verdict)};
        } else if (outcome.passed) {
            const std::string second = !aux ? fmt_num(row.min_csa_mm2, 1)
                                            : fmt_num(row.aux_flag ? aux->volts_set : aux->volts_clear, 0);
            headline = fill_positional(page.pass_headline, {fmt_num(*rating, 0), second});
            verdict = outcome.advisory ? CardVerdict{Verdict::Info, outcome.message}
                                       : CardVerdict{Verdict::Pass, std::string(page.pass_line)};
        } else {
            headline = std::string(page.fail_headline);
            verdict = CardVerdict{Verdict::Fail, outcome.message};
        }
    } else {
        headline = "Awaiting breaker rating";
        verdict = CardVerdict{Verdict::Info, std::string(page.awaiting)};
    }
    result_card(page.result_title, app.theme, headline, verdict, std::move(lines), std::string(page.citation));

    if (loop) {
        vertical_space(14.0f);
        draw_cable_card(loop_out.card, app.theme);
    }
    vertical_space(14.0f);
    info_card(page.supply, app.theme);
    if (page.verification) {
        vertical_space(14.0f);
        info_card(*page.verification, app.theme);
    }
    if (page.rows_card) {
        vertical_space(14.0f);
        std::vector<CardLine> rows;
        for (std::string& l : rows_card_lines(*page.rows_card, page.rules)) rows.push_back(CardLine{std::move(l), true});
        result_card(page.rows_card->title, app.theme, std::string(page.rows_card->headline), std::nullopt,
                    std::move(rows), std::string(page.rows_card->citation));
    }
}

}  // namespace kova
