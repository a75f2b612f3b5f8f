// durnhollow-bare-window: the floor the game window is measured against. The
// same stack (SDL2, Dear ImGui, OpenGL 3) and the same window size as the
// game, drawing nothing, and idling as a well-made window does: it waits for
// events and draws only when the window needs it (shown, exposed, resized).
// With --frame-rate it draws that many frames a second instead, paced as the
// game paces a screen that moves: the floor of a game that animates.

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

struct options {
    bool first_frame_exit = false;
    double quit_after = -1.0;  // negative: run until the window is closed
    double frame_rate = 0.0;   // zero: draw only when the window needs it
};

constexpr const char* usage_line = "usage: %s [--first-frame-exit] [--quit-after SECONDS] [--frame-rate FRAMES]\n";

int usage_error(const char* message, std::string_view detail = {}) {
    std::fprintf(stderr, "%s: %s%.*s\n", program, message, static_cast<int>(detail.size()), detail.data());
    std::fprintf(stderr, usage_line, program);
    return 2;
}

// A finite number of at least `least`, the whole of `value`.
bool read_number(std::string_view value, double least, double& out) {
    double number = 0.0;
    const auto [end, problem] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (value.empty() || problem != std::errc{} || end != value.data() + value.size() || !std::isfinite(number) ||
        number < least)
        return false;
    out = number;
    return true;
}

// Returns 0 to run, or the exit status to leave with.
int parse(int argc, char** argv, options& out, bool& leave) {
    leave = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::printf(usage_line, program);
            std::printf(
                "An empty %dx%d SDL2 + Dear ImGui + OpenGL 3 window that draws only when it must, or\n"
                "FRAMES times a second with --frame-rate (then it says how many it drew when it quits).\n",
                window_width, window_height);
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
            if (!read_number(value, 0.0, out.quit_after)) {
                leave = true;
                return usage_error("--quit-after needs a number of seconds, not ", value);
            }
        } else if (arg == "--frame-rate") {
            if (i + 1 >= argc) {
                leave = true;
                return usage_error("--frame-rate needs a number of frames a second");
            }
            const std::string_view value = argv[++i];
            if (!read_number(value, 1.0, out.frame_rate) || out.frame_rate > 1000.0) {
                leave = true;
                return usage_error("--frame-rate needs a number of frames a second from 1 to 1000, not ", value);
            }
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

    SDL_Window* window = SDL_CreateWindow("Durnhollow bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          window_width, window_height, SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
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
    // As the game: vsync where there is one.
    SDL_GL_SetSwapInterval(1);

    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;  // leave no imgui.ini behind
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForOpenGL(window, context);
    ImGui_ImplOpenGL3_Init("#version 130");

    const Uint64 started = SDL_GetTicks64();
    const Uint64 quit_at = opts.quit_after < 0.0 ? 0 : started + static_cast<Uint64>(opts.quit_after * 1000.0);

    // With a frame rate, deadlines follow each other by the period, as the
    // game's do while something moves; after a stall they start afresh.
    const double period_ms = opts.frame_rate > 0.0 ? 1000.0 / opts.frame_rate : 0.0;
    double next_frame_ms = static_cast<double>(started);
    long frames_drawn = 0;

    bool running = true;
    bool damaged = true;  // the first frame is always drawn
    while (running) {
        if (period_ms > 0.0 && static_cast<double>(SDL_GetTicks64()) >= next_frame_ms) {
            damaged = true;
            next_frame_ms += period_ms;
            const double now = static_cast<double>(SDL_GetTicks64());
            if (next_frame_ms < now - period_ms) next_frame_ms = now + period_ms;
        }
        if (damaged) {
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
            ++frames_drawn;
            damaged = false;
            if (opts.first_frame_exit) break;
        }

        // Asleep until an event comes, the next frame or the time to quit.
        SDL_Event event;
        int got = 0;
        const Uint64 now = SDL_GetTicks64();
        if (quit_at != 0 && now >= quit_at) break;
        Uint64 wake_at = quit_at;
        if (period_ms > 0.0) {
            const auto frame_at = static_cast<Uint64>(std::ceil(next_frame_ms));
            if (wake_at == 0 || frame_at < wake_at) wake_at = frame_at;
        }
        if (wake_at == 0) {
            got = SDL_WaitEvent(&event);
        } else if (wake_at > now) {
            got = SDL_WaitEventTimeout(&event, static_cast<int>(wake_at - now));
        } else {
            got = SDL_PollEvent(&event);
        }
        for (; got != 0; got = SDL_PollEvent(&event)) {
            ImGui_ImplSDL2_ProcessEvent(&event);
            if (event.type == SDL_QUIT ||
                (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE)) {
                running = false;
            }
            if (event.type == SDL_WINDOWEVENT) {
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_EXPOSED:
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                    case SDL_WINDOWEVENT_RESTORED: damaged = true; break;
                    default: break;
                }
            }
        }
    }

    if (period_ms > 0.0) {
        const double seconds = static_cast<double>(SDL_GetTicks64() - started) / 1000.0;
        std::printf("Frames: %ld drawn in %.3f s\n", frames_drawn, seconds);
    }

    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
