#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/window/frame_damage.h"
#include "app/window/frame_layer.h"
#include "app/window/partial_presenter.h"
#include "app/window/window_geometry.h"
#include "engine/geometry.h"
#include "platform/result.h"

struct ImFontAtlas;
struct SDL_Window;
union SDL_Event;

namespace durnhollow {

// The game's window: SDL2 video, an OpenGL 3 context (3.3 core, or 3.0 where
// that is all there is) and the Dear ImGui context with its SDL2 and OpenGL 3
// backends. Owns them all; everything that holds GL objects must go first.
class sdl_gl_window {
public:
    // Opens the window and its GL context: the slow part, which touches no
    // ImGui, so that the fonts can be built meanwhile.
    static std::unique_ptr<sdl_gl_window> open(const std::string& title, const window_geometry& where,
                                               platform::result& outcome);
    // The displays there are now (SDL's video must be started).
    static std::vector<display_bounds> displays();
    ~sdl_gl_window();
    sdl_gl_window(const sdl_gl_window&) = delete;
    sdl_gl_window& operator=(const sdl_gl_window&) = delete;

    // Then the ImGui context, drawing with this (built) atlas, which must
    // outlive the window; its texture goes on the GPU here, and the atlas'
    // own copy of the pixels is freed.
    platform::result start_ui(ImFontAtlas& fonts);
    // The atlas built again (at another scale) into the texture start_ui made;
    // between frames.
    platform::result reload_fonts(ImFontAtlas& fonts);

    // Hands an event to ImGui.
    void process(const SDL_Event& event);
    // A field is being typed into: the keys that type are its own.
    bool typing() const;

    // One drawn frame: begin, submit ImGui draw calls, render, then present.
    // What the frame drew the same as the one before is not drawn again: it
    // is kept off screen, where only the pixels that changed are redrawn. A
    // frame that changes no pixel, while the window still shows the last
    // one, makes no GL call at all: no draw, no copy, no swap.
    void begin_frame();
    void render(engine::color clear);
    void present();
    // Before the UI starts (a question asked over the window): the bars and
    // the empty canvas the first frame draws, shown so that the window is
    // not left black behind the question.
    void show_empty(engine::color bars, engine::color canvas);
    // Whether the last frame rendered put anything on the screen.
    bool shown() const { return shown_; }
    // The next frame is put on the screen whole, changed or not, and its
    // pixels are left in the back buffer (a screenshot reads them there).
    void show_whole() { exposed_ = true; }

    // Full screen on the desktop's own resolution, or back to the window.
    void toggle_fullscreen();
    // What the window would open as again: its windowed size and place.
    window_geometry geometry() const;

    // The window's size in the units ImGui draws in: the drawable's pixels,
    // so that a dense display gets letters rasterised at its own size.
    engine::vec2 size() const;
    // The framebuffer's size in pixels (what a screenshot holds).
    void drawable_size(int& width, int& height) const;
    SDL_Window* handle() const { return window_; }
    // "OpenGL 3.3 (Mesa ...)": for the log.
    const std::string& description() const { return description_; }

private:
    sdl_gl_window() = default;
    platform::result create(const std::string& title, const window_geometry& where);
    bool fullscreen() const;

    bool video_ = false;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    const char* glsl_ = nullptr;
    bool swizzle_ = false;  // the GL has texture swizzles (3.3 and later)
    bool imgui_ = false;
    bool sdl_backend_ = false;
    bool gl_backend_ = false;
    std::string description_;
    // Where the last frame is kept: the back buffer itself, never swapped,
    // where a part of it can be shown; otherwise a layer made with the
    // context, gone before it.
    std::unique_ptr<partial_presenter> presenter_;
    std::unique_ptr<frame_layer> layer_;
    frame_damage damage_;
    frame_damage::box drawn_;  // what the last render changed, to be shown
    bool exposed_ = true;      // the window's pixels may be lost: show it whole
    int back_width_ = 0;       // the back buffer's size, as the driver knows it
    int back_height_ = 0;
    engine::color cleared_{-1.0f, -1.0f, -1.0f, -1.0f};  // what the kept frame was cleared with
    // What the window shows: the last frame put on it, of this size and
    // cleared with this colour, to which a frame that changes nothing adds
    // nothing.
    bool shown_ = false;
    int shown_width_ = 0;
    int shown_height_ = 0;
    engine::color shown_clear_{-1.0f, -1.0f, -1.0f, -1.0f};
    window_geometry windowed_;  // the window as it was before full screen
};

}  // namespace durnhollow
