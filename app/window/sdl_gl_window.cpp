#include "app/window/sdl_gl_window.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

namespace durnhollow {
namespace {

struct gl_version {
    int major;
    int minor;
    bool core;
    const char* glsl;
};
// Core 3.3 where the driver has it; 3.0 otherwise (old Mesa, some VMs).
constexpr gl_version gl_versions[] = {{3, 3, true, "#version 330 core"}, {3, 0, false, "#version 130"}};

std::string gl_string(GLenum name) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text != nullptr ? text : "?";
}

}  // namespace

std::unique_ptr<sdl_gl_window> sdl_gl_window::open(const std::string& title, int width, int height,
                                                   platform::result& outcome) {
    std::unique_ptr<sdl_gl_window> window(new sdl_gl_window());
    outcome = window->create(title, width, height);
    if (!outcome) return nullptr;
    return window;
}

platform::result sdl_gl_window::create(const std::string& title, int width, int height) {
    // A click on the window while it is not focused still counts as a click.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0)
        return platform::result::failure(std::string("The window cannot open: ") + SDL_GetError());
    video_ = true;

    const gl_version* chosen = nullptr;
    std::string failures;
    for (const gl_version& v : gl_versions) {
        SDL_GL_ResetAttributes();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, v.major);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, v.minor);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, v.core ? SDL_GL_CONTEXT_PROFILE_CORE : 0);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
        if (window_ == nullptr) {
            window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
            if (window_ == nullptr)
                return platform::result::failure(std::string("The window cannot open: ") + SDL_GetError());
        }
        context_ = SDL_GL_CreateContext(window_);
        if (context_ != nullptr) {
            chosen = &v;
            break;
        }
        failures += "\n  OpenGL " + std::to_string(v.major) + "." + std::to_string(v.minor) + ": " + SDL_GetError();
    }
    if (chosen == nullptr)
        return platform::result::failure("The window cannot open: this system has no OpenGL 3 driver." + failures);
    SDL_GL_MakeCurrent(window_, context_);
    // Vsync where there is one; the frame pacer keeps the rate either way.
    SDL_GL_SetSwapInterval(1);
    SDL_SetWindowMinimumSize(window_, 180, 320);
    description_ = "OpenGL " + gl_string(GL_VERSION) + " on " + gl_string(GL_RENDERER);

    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    imgui_ = true;
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // no imgui.ini in whatever folder we were started from
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();
    sdl_backend_ = ImGui_ImplSDL2_InitForOpenGL(window_, context_);
    gl_backend_ = sdl_backend_ && ImGui_ImplOpenGL3_Init(chosen->glsl);
    if (!gl_backend_) return platform::result::failure("The window cannot open: the drawing backend failed to start");
    return platform::result::success();
}

sdl_gl_window::~sdl_gl_window() {
    if (gl_backend_) ImGui_ImplOpenGL3_Shutdown();
    if (sdl_backend_) ImGui_ImplSDL2_Shutdown();
    if (imgui_) ImGui::DestroyContext();
    if (context_ != nullptr) SDL_GL_DeleteContext(context_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
}

void sdl_gl_window::process(const SDL_Event& event) { ImGui_ImplSDL2_ProcessEvent(&event); }

void sdl_gl_window::begin_frame() {
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
}

void sdl_gl_window::render(engine::color clear) {
    ImGui::Render();
    int w = 0, h = 0;
    drawable_size(w, h);
    glViewport(0, 0, w, h);
    glClearColor(clear.r, clear.g, clear.b, clear.a);
    glClear(GL_COLOR_BUFFER_BIT);
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void sdl_gl_window::present() { SDL_GL_SwapWindow(window_); }

engine::vec2 sdl_gl_window::size() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void sdl_gl_window::drawable_size(int& width, int& height) const { SDL_GL_GetDrawableSize(window_, &width, &height); }

}  // namespace durnhollow
