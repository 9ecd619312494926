// The HTML print copy (byte-exact against a golden file, escaping, dropped
// pieces, where it is written) and the preview's sheet geometry and page breaks.
#include <gtest/gtest.h>

#include <fstream>

#include "calc_doc_fixture.hpp"
#include "documents/calc_folder.hpp"
#include "documents/export_text.hpp"
#include "documents/html_print.hpp"
#include "documents/print_layout.hpp"
#include "support/harness.hpp"

namespace kova {
namespace {

namespace fs = std::filesystem;

// The golden file marks where a flag goes as {flag:Country}: the flag pictures
// are embedded data, so the element is whatever flag_img_tag gives.
std::string golden_html(const std::string& name) {
    std::string text = read_text_file(golden_path(name));
    for (std::size_t at; (at = text.find("{flag:")) != std::string::npos;) {
        const std::size_t end = text.find('}', at);
        text.replace(at, end - at + 1, flag_img_tag(text.substr(at + 6, end - at - 6)));
    }
    return text;
}

bool contains(const std::string& s, std::string_view part) { return s.find(part) != std::string::npos; }

TEST(CalcDocPrint, PrintCopyMatchesTheGoldenFile) {
    EXPECT_EQ(build_print_html(wire_sizing_doc()), golden_html("calc_doc_wire_sizing.html"));
}

TEST(CalcDocPrint, MissingPiecesAreLeftOutOrReplaced) {
    CalcDoc doc;
    doc.calc_title = "T";
    doc.country = " ";
    doc.standard = "No such standard";
    doc.created = "yesterday";
    const std::string html = build_print_html(doc);
    EXPECT_TRUE(contains(html, "<header>\n  <h1>T</h1>\n  <div class=\"sub\">Electrical code: No such standard</div>\n"
                               "<div class=\"sub\">Created: yesterday</div>\n</header>\n"));
    EXPECT_TRUE(contains(html, "<tr><th>(no labelled input on this page)</th><td>\u2014</td></tr>\n"));
    EXPECT_TRUE(contains(html, "<tr><th>(no result rows)</th><td>\u2014</td></tr>\n</table>\n<footer>"));
    EXPECT_TRUE(contains(html, "printed yesterday.</footer>"));
    EXPECT_FALSE(contains(html, "class=\"notes\""));
    EXPECT_FALSE(contains(html, "Country:"));

    doc.standard = "\t";
    doc.created = "";
    EXPECT_TRUE(contains(build_print_html(doc), "<h1>T</h1>\n  </header>\n"));
}

TEST(CalcDocPrint, EveryTextIsEscaped) {
    CalcDoc doc;
    doc.calc_title = "<b>Title & \"co\"</b>";
    doc.country = "<img src=x onerror=alert(1)>";
    doc.inputs = {{"<script>alert(1)</script>", "\"quoted\" & <tag>"}};
    doc.rows = {{"R<1>", "a>b"}};
    doc.notes = {"</li><script>x</script>"};
    const std::string html = build_print_html(doc);
    EXPECT_TRUE(contains(html, "<title>&lt;b&gt;Title &amp; &quot;co&quot;&lt;/b&gt;</title>"));
    EXPECT_TRUE(contains(html, "Country: &lt;img src=x onerror=alert(1)&gt;</div>"));
    EXPECT_TRUE(contains(html, "<tr><th>&lt;script&gt;alert(1)&lt;/script&gt;</th><td>&quot;quoted&quot; &amp; "
                               "&lt;tag&gt;</td></tr>"));
    EXPECT_TRUE(contains(html, "<li>&lt;/li&gt;&lt;script&gt;x&lt;/script&gt;</li>"));
    // The only script is the page's own print timer.
    EXPECT_EQ(html.find("<script>"), html.rfind("<script>"));
    EXPECT_FALSE(contains(html, "<img src"));
}

TEST(CalcDocPrint, CopyIsWrittenBesideItsDocumentAndNeverOverAnother) {
    ScratchHome home("calc_print_write");
    const fs::path dir = home.path() / "calcs";
    const CalcDoc doc = wire_sizing_doc();
    const auto saved = save_calc_doc(dir, doc);
    ASSERT_TRUE(saved);
    const auto beside = write_print_copy_beside(*saved.value, doc);
    ASSERT_TRUE(beside);
    EXPECT_EQ(*beside.value, dir / "wire_sizing" / "Wire Sizing-20240501-0907.html");
    EXPECT_EQ(read_text_file(*beside.value), build_print_html(doc));

    // Print alone, with the same stamp: the saved document's copy stays its own.
    CalcDoc other = doc;
    other.rows = {{"Recommended cable", "6 mm\u00B2"}};
    const auto printed = write_print_copy(dir, other);
    ASSERT_TRUE(printed);
    EXPECT_EQ(*printed.value, dir / "wire_sizing" / "Wire Sizing-20240501-0907_2.html");
    EXPECT_EQ(read_text_file(*beside.value), build_print_html(doc));

    fs::path blocked = home.path() / "blocked";
    std::ofstream(blocked) << "a file where the folder should be";
    const auto failed = write_print_copy(blocked, doc);
    EXPECT_FALSE(failed);
    EXPECT_FALSE(failed.error.empty());
}

TEST(CalcDocPreview, ScaleFollowsTheWidthBetweenItsLimits) {
    EXPECT_FLOAT_EQ(sheet_geometry(100.0f).width, 294.0f);   // s = 1.4
    EXPECT_FLOAT_EQ(sheet_geometry(5000.0f).width, 840.0f);  // s = 4
    const SheetGeometry g = sheet_geometry(430.0f);          // s = 2
    EXPECT_FLOAT_EQ(g.s, 2.0f);
    EXPECT_FLOAT_EQ(g.margin, 32.0f);
    EXPECT_FLOAT_EQ(g.content, 356.0f);
    EXPECT_FLOAT_EQ(g.label_column, 0.46f * 356.0f);
    EXPECT_FLOAT_EQ(g.bottom_limit, 546.0f);
    EXPECT_FLOAT_EQ(sheet_font_px(16.0f, 1.0f), 5.644448f);
    EXPECT_FLOAT_EQ(sheet_font_px(8.0f, 1.0f), 4.0f);
    // Title 20 and sub lines 30 high: 32 + 8 + 20 + 3 + 30 + 8 + 12 + 12.
    EXPECT_FLOAT_EQ(first_sheet_rows_top(g, 20.0f, 30.0f), 125.0f);
}

using B = BlockKind;
PreviewBlock blk(BlockKind k, std::size_t i = 0) { return PreviewBlock{k, i}; }

TEST(CalcDocPreview, PageBreaks) {
    const SheetGeometry g = sheet_geometry(430.0f);  // s = 2, bottom limit 546, rows start at 95
    const auto paginate = [&](std::vector<float> in, std::vector<float> res, std::vector<float> notes) {
        return paginate_preview(g, PaginationInput{20.0f, 0.0f, std::move(in), std::move(res), std::move(notes)});
    };

    // Everything on one sheet, in order; no notes, no Notes heading.
    EXPECT_EQ(paginate({10}, {10, 10}, {}),
              (std::vector<PreviewPage>{{blk(B::InputsHeading), blk(B::InputRow), blk(B::ResultsHeading),
                                         blk(B::ResultRow), blk(B::ResultRow, 1)}}));

    // Nine 50-high rows fit (95 + 450 = 545); the tenth opens sheet 2 at 44.
    const auto rows = paginate(std::vector<float>(12, 50.0f), {10}, {});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].size(), 10u);
    EXPECT_EQ(rows[1].front(), blk(B::InputRow, 9));
    EXPECT_EQ(rows[1].back(), blk(B::ResultRow));

    // The Results heading needs 12 s under it: at y 522 it stays, at 523 it moves.
    EXPECT_EQ(paginate({427}, {10}, {}).size(), 1u);
    const auto moved = paginate({428}, {10}, {});
    ASSERT_EQ(moved.size(), 2u);
    EXPECT_EQ(moved[1].front(), blk(B::ResultsHeading));

    // A row taller than a sheet goes alone on a fresh sheet and runs past the limit.
    const auto tall = paginate({1000}, {10}, {});
    ASSERT_EQ(tall.size(), 3u);
    EXPECT_EQ(tall[0], (PreviewPage{blk(B::InputsHeading)}));
    EXPECT_EQ(tall[1], (PreviewPage{blk(B::InputRow)}));
    EXPECT_EQ(tall[2].front(), blk(B::ResultsHeading));

    // A note that does not fit opens a sheet, even right after its heading.
    const auto notes = paginate({10}, {10}, {400, 100});
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0].back(), blk(B::Note));
    EXPECT_EQ(notes[1], (PreviewPage{blk(B::Note, 1)}));
    const auto behind = paginate({380}, {10}, {100});
    ASSERT_EQ(behind.size(), 2u);
    EXPECT_EQ(behind[0].back(), blk(B::NotesHeading));
    EXPECT_EQ(behind[1], (PreviewPage{blk(B::Note)}));
}

TEST(CalcDocPreview, SheetFooters) {
    EXPECT_EQ(sheet_footer("Wire Sizing", 2, 3), "Korvane\u00AE Assistant \u2014 Wire Sizing \u2014 2/3");
    EXPECT_EQ(sheet_footer("T", 1, 1), "Korvane\u00AE Assistant \u2014 T \u2014 1/1");
}

}  // namespace
}  // namespace kova
