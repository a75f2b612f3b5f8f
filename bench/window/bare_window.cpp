// durnhollow-bare-window: the floor the game window is measured against. The
// same stack (SDL2, Dear ImGui, OpenGL 3) and the same window size and frame
// pacing as the game, drawing nothing.

#include <SDL.h>
#include <SDL_opengl.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace {

constexpr const char* program = "durnhollow-bare-window";
constexpr int window_width = 450;
constexpr int window_height = 800;
constexpr double frames_per_second = 60.0;

struct options {
    bool first_frame_exit = false;
    double quit_after = -1.0;  // negative: run until the window is closed
};

int usage_error(const char* message, std::string_view detail = {}) {
    std::fprintf(stderr, "%s: %s%.*s\nusage: %s [--first-frame-exit] [--quit-after SECONDS]\n", program, message,
                 static_cast<int>(detail.size()), detail.data(), program);
    return 2;
}

// Returns 0 to run, or the exit status to leave with.
int parse(int argc, char** argv, options& out, bool& leave) {
    leave = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::printf("usage: %s [--first-frame-exit] [--quit-after SECONDS]\n"
                        "An empty %dx%d SDL2 + Dear ImGui + OpenGL 3 window at %g frames a second.\n",
                        program, window_width, window_height, frames_per_second);
            leave = true;
            return 0;
        }
        if (arg == "--first-frame-exit") {
            out.first_frame_exit = true;
        } else if (arg == "--quit-after") {
            if (i + 1 >= argc) {
                leave = true;
                return usage_error("--quit-after needs a number of seconds");
            }
            const std::string_view value = argv[++i];
            double seconds = 0.0;
            const auto [end, problem] = std::from_chars(value.data(), value.data() + value.size(), seconds);
            if (value.empty() || problem != std::errc{} || end != value.data() + value.size() ||
                !std::isfinite(seconds) || seconds < 0.0) {
                leave = true;
                return usage_error("--quit-after needs a number of seconds, not ", value);
            }
            out.quit_after = seconds;
        } else {
            leave = true;
            return usage_error("unknown option ", arg);
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    options opts;
    bool leave = false;
    if (const int status = parse(argc, argv, opts, leave); leave) {
        return status;
    }

    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) {
        std::fprintf(stderr, "%s: cannot start SDL: %s\n", program, SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    SDL_Window* window =
        SDL_CreateWindow("Durnhollow bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, window_width,
                         window_height, SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) {
        std::fprintf(stderr, "%s: cannot open the window: %s\n", program, SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (context == nullptr) {
        std::fprintf(stderr, "%s: cannot create an OpenGL 3 context: %s\n", program, SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_Quit();
        return 1;
    }
    SDL_GL_MakeCurrent(window, context);
    // Paced by the clock below, as the game is, not by the display.
    SDL_GL_SetSwapInterval(0);

    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;  // leave no imgui.ini behind
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForOpenGL(window, context);
    ImGui_ImplOpenGL3_Init("#version 130");

    const Uint64 ticks_per_second = SDL_GetPerformanceFrequency();
    const Uint64 frame_ticks = static_cast<Uint64>(static_cast<double>(ticks_per_second) / frames_per_second);
    const Uint64 started = SDL_GetPerformanceCounter();
    const Uint64 quit_at = opts.quit_after < 0.0
                               ? 0
                               : started + static_cast<Uint64>(opts.quit_after * static_cast<double>(ticks_per_second));
    Uint64 deadline = started;

    bool running = true;
    while (running) {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            ImGui_ImplSDL2_ProcessEvent(&event);
            if (event.type == SDL_QUIT ||
                (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE)) {
                running = false;
            }
        }

        ImGui_ImplOpenGL3_NewFrame();
        ImGui_ImplSDL2_NewFrame();
        ImGui::NewFrame();
        ImGui::Render();
        int width = 0;
        int height = 0;
        SDL_GL_GetDrawableSize(window, &width, &height);
        glViewport(0, 0, width, height);
        glClearColor(0.08f, 0.08f, 0.10f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
        SDL_GL_SwapWindow(window);

        if (opts.first_frame_exit) {
            break;
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        if (quit_at != 0 && now >= quit_at) {
            break;
        }
        // Sleep to the next 1/60 s deadline; after a stall start afresh
        // rather than rushing frames to catch up.
        deadline += frame_ticks;
        if (now >= deadline) {
            deadline = now + frame_ticks;
        }
        const Uint64 wait_ms = (deadline - now) * 1000 / ticks_per_second;
        if (wait_ms > 0) {
            SDL_Delay(static_cast<Uint32>(wait_ms));
        }
    }

    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
