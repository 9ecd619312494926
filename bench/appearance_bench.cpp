// The cost of a look change: a full atlas build, and the frames drawn while
// a rebuild runs in the background (the window's way), whose longest frame
// must stay well under 100 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include <imgui.h>

#include "support/harness.hpp"
#include "ui/shell/appearance.hpp"
#include "ui/shell/shell.hpp"

namespace {

using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

// One frame as the window draws it: install or start a rebuild between
// frames, then the whole application frame.
void window_frame(kova::App& app) {
    ImGuiIO& io = ImGui::GetIO();
    if (kova::update_font_atlas()) {
        unsigned char* pixels = nullptr;
        int w = 0, h = 0;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
        io.Fonts->SetTexID(reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(1)));
    }
    io.DisplaySize = ImVec2(1280.0f, 820.0f);
    io.DeltaTime = 1.0f / 60.0f;
    ImGui::NewFrame();
    kova::app_update(app);
    ImGui::Render();
}

void BM_AtlasBuild(benchmark::State& state) {
    auto app = kova::fresh_app();
    kova::run_app_frames(*app, 1);
    kova::apply_language(state.range(0) == 0 ? "English" : "Chinese (Mandarin)");
    for (auto _ : state) {
        kova::apply_theme(state.iterations() % 2 ? "light" : "lowvision_large", 14.0f);
        kova::rebuild_font_atlas();
    }
    state.SetLabel(state.range(0) == 0 ? "English" : "Chinese (Mandarin)");
    state.counters["glyphs"] = kova::last_atlas_stats().glyph_count;
}
BENCHMARK(BM_AtlasBuild)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(4);

// A theme change (text size 14 -> 19.6) and a font change, each followed by
// frames until the new atlas is in place.
void BM_LookChangeFrames(benchmark::State& state) {
    auto app = kova::fresh_app();
    kova::run_app_frames(*app, 1);
    for (int i = 0; i < 5; ++i) window_frame(*app);
    double longest = 0, change_ms = 0;
    for (auto _ : state) {
        app->theme = app->theme == "lowvision_large" ? "light" : "lowvision_large";
        app->font = state.range(0) == 0 ? app->font : (app->font == "DejaVu Serif" ? "DejaVu Sans" : "DejaVu Serif");
        const int generation = kova::last_atlas_stats().generation;
        const auto start = Clock::now();
        while (kova::last_atlas_stats().generation == generation && ms_since(start) < 10000) {
            const auto f = Clock::now();
            window_frame(*app);
            longest = std::max(longest, ms_since(f));
        }
        change_ms = ms_since(start);
    }
    state.counters["longest_frame_ms"] = longest;
    state.counters["change_to_new_atlas_ms"] = change_ms;
    state.SetLabel(state.range(0) == 0 ? "theme" : "theme+font");
}
BENCHMARK(BM_LookChangeFrames)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
