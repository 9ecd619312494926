// The requirements-in-force pages of Belarus, Kazakhstan and Montenegro: one
// static form, six cards of each country's data.
#include "checks/requirements_pages.hpp"
#include "core/i18n.hpp"
#include "ui/shell/page_functions.hpp"
#include "ui/shell/widgets.hpp"

namespace kova {
namespace {

void draw_requirements_page(App& app, const RequirementsPage& page) {
    page_header(t(app, page_key(page.page), page.default_title), page.intro, app.theme);
    for (const RequirementsCard& card : page.cards) {
        std::vector<CardLine> lines;
        for (const PageText& line : card.lines) lines.push_back(CardLine{render(line), true});
        // The gaps are what the code does not answer: drawn in the fail colour, recorded as not met.
        if (!card.gaps.empty()) lines.push_back(CardLine{labelled_gaps_line(card.gaps), false});
        result_card(card.title, app.theme, render(card.headline),
                    CardVerdict{card.pass_verdict ? Verdict::Pass : Verdict::Info, render(card.verdict)},
                    std::move(lines), std::string(card.citation));
    }
}

}  // namespace

void page_by_check(App& app, Ui&) { draw_requirements_page(app, BY_REQUIREMENTS); }
void page_kz_check(App& app, Ui&) { draw_requirements_page(app, KZ_REQUIREMENTS); }
void page_me_check(App& app, Ui&) { draw_requirements_page(app, ME_REQUIREMENTS); }

}  // namespace kova
