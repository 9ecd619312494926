#include "ui/shell/runner.hpp"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include <GLFW/glfw3.h>
#include <imgui.h>
#include <imgui_impl_glfw.h>
#include <imgui_impl_opengl3.h>

#include "core/app.hpp"
#include "core/image.hpp"
#include "platform/platform.hpp"
#include "core/resources.hpp"
#include "ui/shell/appearance.hpp"
#include "ui/shell/shell.hpp"
#include "ui/shell/textures.hpp"

namespace kova {
namespace {

std::string g_glfw_error;

void on_glfw_error(int code, const char* description) {
    g_glfw_error = description != nullptr ? description : ("GLFW error " + std::to_string(code));
}

TextureHandle upload_gl_texture(const RgbaImage& image) {
    GLuint tex = 0;
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    return TextureHandle{static_cast<std::uintptr_t>(tex), image.width, image.height};
}

RgbaImage decode_window_icon() {
    const auto bytes = resource("icon.ico");
    if (!bytes) {
        std::fprintf(stderr, "embedded icon must decode: resource missing\n");
        std::abort();
    }
    auto decoded = decode_ico(*bytes);
    if (!decoded.image) {
        std::fprintf(stderr, "embedded icon must decode: %s\n", decoded.error.c_str());
        std::abort();
    }
    return std::move(*decoded.image);
}

}  // namespace

std::optional<std::string> run_app(const std::vector<std::string>& args) {
    RgbaImage icon = decode_window_icon();
    const LoadedSettings loaded = with_resolved_country(load_settings());
    const PageOption option = parse_page_option(args);

    glfwSetErrorCallback(on_glfw_error);
    if (!glfwInit()) return g_glfw_error.empty() ? std::string("cannot initialise the windowing system") : g_glfw_error;
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
    GLFWwindow* window = glfwCreateWindow(1280, 820, "Korvane\u00AE Assistant", nullptr, nullptr);
    if (window == nullptr) {
        std::string err = g_glfw_error.empty() ? std::string("cannot create the window") : g_glfw_error;
        glfwTerminate();
        return err;
    }
    glfwSetWindowSizeLimits(window, 800, 560, GLFW_DONT_CARE, GLFW_DONT_CARE);
    GLFWimage glfw_icon{icon.width, icon.height, icon.pixels.data()};
    glfwSetWindowIcon(window, 1, &glfw_icon);
    glfwMakeContextCurrent(window);
    glfwSwapInterval(1);

    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // the program keeps its own settings
    ImGui_ImplGlfw_InitForOpenGL(window, true);
    ImGui_ImplOpenGL3_Init("#version 130");
    set_texture_uploader(upload_gl_texture);
    platform::install_termination_handler();

    std::unique_ptr<App> app = create_app(loaded, option);
    // The first atlas is built for the stored look and language, so the first
    // frame needs no second build.
    apply_theme(app->theme, app->font_size);
    apply_font(app->font);
    apply_language(app_ui_language(*app));

    while (!glfwWindowShouldClose(window) && !platform::termination_requested()) {
        // Wake at least four times a second (the footer clock, background
        // results); otherwise sleep until input arrives.
        glfwWaitEventsTimeout(0.25);
        if (update_font_atlas()) {
            ImGui_ImplOpenGL3_DestroyFontsTexture();
            ImGui_ImplOpenGL3_CreateFontsTexture();
        }
        ImGui_ImplOpenGL3_NewFrame();
        ImGui_ImplGlfw_NewFrame();
        ImGui::NewFrame();
        app_update(*app);
        ImGui::Render();
        int w = 0, h = 0;
        glfwGetFramebufferSize(window, &w, &h);
        glViewport(0, 0, w, h);
        glClearColor(12 / 255.0f, 12 / 255.0f, 12 / 255.0f, 180 / 255.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
        glfwSwapBuffers(window);
    }

    app.reset();
    set_texture_uploader(nullptr);
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplGlfw_Shutdown();
    ImGui::DestroyContext();
    glfwDestroyWindow(window);
    glfwTerminate();
    return std::nullopt;
}

}  // namespace kova
