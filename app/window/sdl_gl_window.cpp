#include "app/window/sdl_gl_window.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "app/window/canvas_view.h"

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

// ImGui's OpenGL backend uploads the font atlas as four bytes a texel: it
// converts the atlas' one-byte coverage into a copy four times its size, and
// the texture is as large again (GPU memory, which for a software rasteriser
// is ours). The letters need one byte a texel. So the backend makes its
// shaders and font texture around a one-texel stand-in (it converts only
// when the atlas has no RGBA pixels yet), and then that texture is given the
// real atlas in one red byte a texel, swizzled so that the shader still
// samples white with the letter's coverage as alpha. Without swizzles (GL
// 3.0) it goes up as RGBA, a band at a time, still without the full copy.
// The atlas' pixels are then freed, as its fonts' files were once it was
// built: the backend makes its device objects once, at the start, and a new
// interface scale builds the atlas anew into the same texture.
//
// The atlas' coverage into its texture (bound), which takes the atlas' size.
void fill_font_texture(const unsigned char* coverage, int width, int height, bool swizzle) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    if (swizzle) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, coverage);
        const GLint white_with_coverage[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
        glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, white_with_coverage);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        constexpr int band_rows = 64;
        std::vector<std::uint32_t> band(static_cast<std::size_t>(width) * band_rows);
        for (int top = 0; top < height; top += band_rows) {
            const int rows = std::min(band_rows, height - top);
            const unsigned char* from = coverage + static_cast<std::size_t>(top) * static_cast<std::size_t>(width);
            const std::size_t texels = static_cast<std::size_t>(width) * static_cast<std::size_t>(rows);
            for (std::size_t i = 0; i < texels; ++i)
                band[i] = IM_COL32(255, 255, 255, 0) | (static_cast<std::uint32_t>(from[i]) << IM_COL32_A_SHIFT);
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, band.data());
        }
    }
    // Clamped, as the pictures are: a software rasteriser builds a shader for
    // each way of sampling it meets.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// The atlas' pixels into its texture, made by the backend already; then
// freed, for the texture holds them.
platform::result refill_fonts(ImFontAtlas& atlas, bool swizzle) {
    unsigned char* coverage = nullptr;
    int width = 0, height = 0;
    atlas.GetTexDataAsAlpha8(&coverage, &width, &height);
    if (coverage == nullptr || width <= 0 || height <= 0)
        return platform::result::failure("The font atlas has no pixels");
    const auto texture = static_cast<GLuint>(reinterpret_cast<std::intptr_t>(atlas.TexID));
    glBindTexture(GL_TEXTURE_2D, texture);
    fill_font_texture(coverage, width, height, swizzle);
    glBindTexture(GL_TEXTURE_2D, 0);
    atlas.ClearTexData();
    return platform::result::success();
}

platform::result upload_fonts(ImFontAtlas& atlas, bool swizzle) {
    unsigned char* coverage = nullptr;
    int width = 0, height = 0;
    atlas.GetTexDataAsAlpha8(&coverage, &width, &height);
    if (coverage == nullptr || width <= 0 || height <= 0)
        return platform::result::failure("The window cannot open: the font atlas has no pixels");

    unsigned int white = 0xFFFFFFFFu;
    atlas.TexPixelsRGBA32 = &white;
    atlas.TexWidth = 1;
    atlas.TexHeight = 1;
    const bool created = ImGui_ImplOpenGL3_CreateDeviceObjects();
    atlas.TexPixelsRGBA32 = nullptr;  // ours, not the atlas' to free
    atlas.TexWidth = width;
    atlas.TexHeight = height;
    if (!created) return platform::result::failure("The window cannot open: the drawing backend failed to start");
    return refill_fonts(atlas, swizzle);
}

}  // namespace

std::unique_ptr<sdl_gl_window> sdl_gl_window::open(const std::string& title, const window_geometry& where,
                                                   platform::result& outcome) {
    std::unique_ptr<sdl_gl_window> window(new sdl_gl_window());
    outcome = window->create(title, where);
    if (!outcome) return nullptr;
    return window;
}

std::vector<display_bounds> sdl_gl_window::displays() {
    std::vector<display_bounds> found;
    const int count = SDL_GetNumVideoDisplays();
    for (int i = 0; i < count; ++i) {
        SDL_Rect r;
        if (SDL_GetDisplayBounds(i, &r) == 0) found.push_back({r.x, r.y, r.w, r.h});
    }
    return found;
}

platform::result sdl_gl_window::create(const std::string& title, const window_geometry& where) {
    windowed_ = where;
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
            const int x = where.placed ? where.x : static_cast<int>(SDL_WINDOWPOS_CENTERED);
            const int y = where.placed ? where.y : static_cast<int>(SDL_WINDOWPOS_CENTERED);
            window_ =
                SDL_CreateWindow(title.c_str(), x, y, where.width, where.height,
                                 SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                                     (where.fullscreen ? static_cast<Uint32>(SDL_WINDOW_FULLSCREEN_DESKTOP) : 0u));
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
    glsl_ = chosen->glsl;
    GLint major = 0, minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    swizzle_ = major > 3 || (major == 3 && minor >= 3);
    presenter_ = partial_presenter::find();
    if (presenter_ == nullptr) layer_ = std::make_unique<frame_layer>();
    description_ +=
        presenter_ != nullptr ? "; only what changes is drawn again and shown" : "; only what changes is drawn again";
    return platform::result::success();
}

platform::result sdl_gl_window::start_ui(ImFontAtlas& fonts) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext(&fonts);
    imgui_ = true;
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // no imgui.ini in whatever folder we were started from
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();
    sdl_backend_ = ImGui_ImplSDL2_InitForOpenGL(window_, context_);
    gl_backend_ = sdl_backend_ && ImGui_ImplOpenGL3_Init(glsl_);
    if (!gl_backend_) return platform::result::failure("The window cannot open: the drawing backend failed to start");
    return upload_fonts(fonts, swizzle_);
}

sdl_gl_window::~sdl_gl_window() {
    if (gl_backend_) ImGui_ImplOpenGL3_Shutdown();
    if (sdl_backend_) ImGui_ImplSDL2_Shutdown();
    if (imgui_) ImGui::DestroyContext();
    layer_.reset();
    presenter_.reset();
    if (context_ != nullptr) SDL_GL_DeleteContext(context_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
}

platform::result sdl_gl_window::reload_fonts(ImFontAtlas& fonts) {
    damage_.forget();  // the letters change under the same texture
    return refill_fonts(fonts, swizzle_);
}

void sdl_gl_window::process(const SDL_Event& event) {
    // Shown, exposed, resized, moved...: the screen may have lost what it showed.
    if (event.type == SDL_WINDOWEVENT) exposed_ = true;
    ImGui_ImplSDL2_ProcessEvent(&event);
}

bool sdl_gl_window::typing() const {
    return imgui_ && ImGui::GetIO().WantTextInput;
}

void sdl_gl_window::begin_frame() {
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    // The backend speaks window units, which a dense display draws two (or
    // more) pixels to: ImGui is given the drawable's pixels instead, and the
    // pointer brought to them.
    int window_w = 0, window_h = 0, pixels_w = 0, pixels_h = 0;
    SDL_GetWindowSize(window_, &window_w, &window_h);
    drawable_size(pixels_w, pixels_h);
    if (window_w > 0 && window_h > 0 && pixels_w > 0 && pixels_h > 0) {
        ImGuiIO& io = ImGui::GetIO();
        const engine::vec2 window{static_cast<float>(window_w), static_cast<float>(window_h)};
        const engine::vec2 pixels{static_cast<float>(pixels_w), static_cast<float>(pixels_h)};
        io.DisplaySize = ImVec2(pixels.x, pixels.y);
        io.DisplayFramebufferScale = ImVec2(1.0f, 1.0f);
        if (ImGui::IsMousePosValid(&io.MousePos)) {
            const engine::vec2 p = canvas_view::to_pixels({io.MousePos.x, io.MousePos.y}, window, pixels);
            io.MousePos = ImVec2(p.x, p.y);
        }
    }
    ImGui::NewFrame();
}

bool sdl_gl_window::fullscreen() const {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void sdl_gl_window::toggle_fullscreen() {
    if (fullscreen()) {
        SDL_SetWindowFullscreen(window_, 0);
        return;
    }
    windowed_ = geometry();
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

window_geometry sdl_gl_window::geometry() const {
    if (fullscreen()) {
        window_geometry g = windowed_;
        g.fullscreen = true;
        return g;
    }
    window_geometry g;
    SDL_GetWindowSize(window_, &g.width, &g.height);
    SDL_GetWindowPosition(window_, &g.x, &g.y);
    // A window manager puts a new window's frame, not its inside, at the
    // place asked: remembering the inside would open the window lower by its
    // title bar at every start.
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) == 0) {
        g.x -= left;
        g.y -= top;
    }
    g.placed = true;
    return g;
}

void sdl_gl_window::render(engine::color clear) {
    ImGui::Render();
    ImDrawData& frame = *ImGui::GetDrawData();
    int w = 0, h = 0;
    drawable_size(w, h);
    // Compared every frame, so that the next one is compared with this one.
    const frame_damage::box damage = damage_.compare(frame);
    const bool same_clear = clear.r == shown_clear_.r && clear.g == shown_clear_.g && clear.b == shown_clear_.b &&
                            clear.a == shown_clear_.a;
    if (damage.empty() && !exposed_ && same_clear && w == shown_width_ && h == shown_height_) {
        // The window shows this frame already. A software rasteriser would
        // wake every one of its threads for a copy or a swap of it.
        drawn_ = {};
        shown_ = false;
        return;
    }
    shown_ = true;
    shown_width_ = w;
    shown_height_ = h;
    shown_clear_ = clear;
    bool kept = presenter_ != nullptr;
    if (presenter_ != nullptr && (w != back_width_ || h != back_height_)) {
        // The driver learns of a new window size only at a swap: one now
        // (showing the last frame again), then the whole frame afresh.
        if (back_width_ != 0) SDL_GL_SwapWindow(window_);
        back_width_ = w;
        back_height_ = h;
        kept = false;
        exposed_ = true;
    }
    bool layered = false;
    if (layer_ != nullptr) {
        bool fresh = false;
        layered = layer_->bind(w, h, fresh);
        kept = layered && !fresh;
    }
    const bool same_kept_clear =
        clear.r == cleared_.r && clear.g == cleared_.g && clear.b == cleared_.b && clear.a == cleared_.a;
    const frame_damage::box whole = frame_damage::whole(frame);
    glViewport(0, 0, w, h);
    if (!kept || !same_kept_clear || damage == whole) {
        glDisable(GL_SCISSOR_TEST);
        glClearColor(clear.r, clear.g, clear.b, clear.a);
        glClear(GL_COLOR_BUFFER_BIT);
        cleared_ = presenter_ != nullptr || layered ? clear : engine::color{-1.0f, -1.0f, -1.0f, -1.0f};
        ImGui_ImplOpenGL3_RenderDrawData(&frame);
        drawn_ = whole;
    } else if (!damage.empty()) {
        // The rest holds this frame's pixels already.
        frame_damage::clip_to(frame, damage);
        ImGui_ImplOpenGL3_RenderDrawData(&frame);
        drawn_ = damage;
    } else {
        drawn_ = {};
    }
    if (layered) layer_->show();
}

void sdl_gl_window::present() {
    if (!shown_) return;
    if (presenter_ != nullptr) {
        int w = 0, h = 0;
        drawable_size(w, h);
        presenter_->show(exposed_ ? frame_damage::box{0, 0, w, h} : drawn_, h);
        exposed_ = false;
        return;
    }
    SDL_GL_SwapWindow(window_);
    exposed_ = false;
}

void sdl_gl_window::show_empty(engine::color bars, engine::color canvas) {
    int w = 0, h = 0;
    drawable_size(w, h);
    glViewport(0, 0, w, h);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(bars.r, bars.g, bars.b, bars.a);
    glClear(GL_COLOR_BUFFER_BIT);
    const engine::rect area = canvas_view::fit(static_cast<float>(w), static_cast<float>(h)).area();
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<GLint>(area.x), static_cast<GLint>(static_cast<float>(h) - area.y - area.h),
              static_cast<GLsizei>(area.w), static_cast<GLsizei>(area.h));
    glClearColor(canvas.r, canvas.g, canvas.b, canvas.a);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    exposed_ = true;  // the first real frame is shown whole
    if (presenter_ != nullptr)
        presenter_->show({0, 0, w, h}, h);
    else
        SDL_GL_SwapWindow(window_);
}

engine::vec2 sdl_gl_window::size() const {
    int w = 0, h = 0;
    drawable_size(w, h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void sdl_gl_window::drawable_size(int& width, int& height) const {
    SDL_GL_GetDrawableSize(window_, &width, &height);
}

}  // namespace durnhollow
