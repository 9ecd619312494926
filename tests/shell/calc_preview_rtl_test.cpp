// The print preview draws right-to-left text as the window does: every text
// of the sheet goes through the same preparation (Arabic joined, Arabic and
// Hebrew in reading order) before it is painted.
#include <gtest/gtest.h>

#include <algorithm>

#include <imgui.h>

#include "documents/calc_doc.hpp"
#include "support/harness.hpp"
#include "ui/shell/appearance.hpp"
#include "ui/shell/calc_preview.hpp"

namespace kova {
namespace {

TEST(CalcPreviewRtl, SheetTextsArePreparedAsTheWindowPreparesThem) {
    auto app = fresh_app();
    run_page(*app, Page::wire_sizing);  // a toolkit context and an atlas
    const std::string arabic = "\u0647\u0628\u0648\u0637 \u0627\u0644\u062C\u0647\u062F";  // voltage drop
    const std::string hebrew = "\u05D9\u05E9\u05E8\u05D0\u05DC";
    CalcDoc doc = build_calc_doc("voltage_drop", arabic, "Egypt", "IEC 60364", {{arabic, hebrew + " 3 %"}}, {});
    doc.lang = "Arabic";
    // The window never draws these logical strings as they are stored.
    ASSERT_NE(display_text(arabic), arabic);
    ASSERT_NE(display_text(hebrew), hebrew);

    std::vector<std::string> prepared;
    ImGui::NewFrame();
    ImGui::SetNextWindowSize(ImVec2(900.0f, 700.0f));
    ImGui::Begin("##preview_test", nullptr, ImGuiWindowFlags_NoSavedSettings);
    set_shown_text_sink(&prepared);
    paint_calc_preview(doc);
    set_shown_text_sink(nullptr);
    ImGui::End();
    ImGui::Render();
    auto has = [&](const std::string& t) { return std::find(prepared.begin(), prepared.end(), t) != prepared.end(); };
    EXPECT_TRUE(has(arabic)) << "the title";
    EXPECT_TRUE(has(hebrew + " 3 %")) << "a result value";
}

}  // namespace
}  // namespace kova
