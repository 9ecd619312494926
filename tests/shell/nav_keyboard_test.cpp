// Side navigation driven by the keyboard in whole headless frames: Ctrl+K,
// typing, Up/Down, Enter and Escape.
#include <gtest/gtest.h>

#include "core/countries.hpp"
#include "support/harness.hpp"
#include "support/input.hpp"
#include "ui/shell/navigation.hpp"

namespace kova {
namespace {

class NavKeyboard : public ::testing::Test {
protected:
    void SetUp() override {
        clear_widget_focus();
        app = fresh_app();
        app->country = app->last_seen_country = *country_index("United Kingdom");
        run_app_frames(*app, 1);
    }

    // Ctrl+K, then the frame in which the box takes the focus, then the text.
    void type_query(std::string_view text) {
        run_frame_with_keys(*app, {KEY_K}, {.ctrl = true});
        run_app_frames(*app, 1);
        run_frame_with_text(*app, text);
        ASSERT_EQ(app->nav_query, text);
    }

    std::size_t selection() const { return app->widget_memory.index(NAV_SELECTION_ID).value_or(0); }

    ScratchHome home{"nav_keyboard"};
    std::unique_ptr<App> app;
};

TEST_F(NavKeyboard, DownThenEnterOpensTheSecondResult) {
    type_query("earth");
    const auto hits = search_pages("earth", app->country, app->language);
    ASSERT_GE(hits.size(), 3u);
    run_frame_with_keys(*app, {KEY_DOWN});
    EXPECT_EQ(selection(), 1u);
    run_frame_with_keys(*app, {KEY_ENTER});
    EXPECT_EQ(app->page, hits[1].page);
    EXPECT_EQ(app->nav_query, "");
}

TEST_F(NavKeyboard, SelectionStopsAtBothEnds) {
    type_query("osterreich");  // one page matches
    run_frame_with_keys(*app, {KEY_UP});
    EXPECT_EQ(selection(), 0u);
    run_frame_with_keys(*app, {KEY_DOWN});
    EXPECT_EQ(selection(), 0u);
    run_frame_with_keys(*app, {KEY_ENTER});
    EXPECT_EQ(app->page, Page::at_check);
}

TEST_F(NavKeyboard, EscapeEmptiesTheQueryAndTheSelection) {
    type_query("earth");
    run_frame_with_keys(*app, {KEY_DOWN});
    run_frame_with_keys(*app, {KEY_DOWN});
    EXPECT_EQ(selection(), 2u);
    run_frame_with_keys(*app, {KEY_ESCAPE});
    EXPECT_EQ(app->nav_query, "");
    EXPECT_EQ(selection(), 0u);
    EXPECT_EQ(app->page, Page::wire_sizing);
}

TEST_F(NavKeyboard, EnterAppliesANamedStandardWhenNoPageMatches) {
    app->standard = Standard::NEC;
    app->size_idx = 12;
    type_query("7671uk");
    ASSERT_TRUE(search_pages("7671uk", app->country, app->language).empty());
    run_frame_with_keys(*app, {KEY_ENTER});
    EXPECT_EQ(app->standard, Standard::BS7671);
    EXPECT_EQ(app->size_idx, 10u);  // eleven sizes under BS 7671
    EXPECT_EQ(app->nav_query, "");
    EXPECT_EQ(app->page, Page::wire_sizing);
}

TEST_F(NavKeyboard, EnterWithNothingToOpenKeepsQueryAndFocus) {
    type_query("qqxzv");
    run_frame_with_keys(*app, {KEY_ENTER});
    EXPECT_EQ(app->nav_query, "qqxzv");
    EXPECT_EQ(app->standard, Standard::NEC);
    run_app_frames(*app, 1);
    run_frame_with_text(*app, "w");
    EXPECT_EQ(app->nav_query, "qqxzvw");
}

TEST_F(NavKeyboard, KeysDoNothingWhileTheBoxHasNoFocus) {
    app->nav_query = "earth";
    run_frame_with_keys(*app, {KEY_DOWN});
    run_frame_with_keys(*app, {KEY_ENTER});
    EXPECT_EQ(app->page, Page::wire_sizing);
    EXPECT_EQ(app->nav_query, "earth");
}

}  // namespace
}  // namespace kova
