/*
 * Draws frames into a renderbuffer off screen and copies it to the window. A frame calls bind(),
 * draws, then calls show(); bind() makes the buffers at first use and again when the size changes.
 * If an entry point is missing, gl_ stays null and the methods do nothing, and a refusal by the GL
 * sets broken_ for the life of the object.
 */
#include "app/window/frame_layer.h"

#include <SDL.h>
#include <SDL_opengl.h>

namespace durnhollow {

// Framebuffer objects are GL 3.0, past the 1.1 entry points the system
// library exports: they are looked up once.
struct frame_layer::functions {
    // The constructor fills these by position. The framebuffer and renderbuffer versions of gen,
    // delete and bind share their signatures, so an order changed in one place alone can compile
    // and call the wrong function.
    PFNGLGENFRAMEBUFFERSPROC gen_framebuffers;
    PFNGLDELETEFRAMEBUFFERSPROC delete_framebuffers;
    PFNGLBINDFRAMEBUFFERPROC bind_framebuffer;
    PFNGLFRAMEBUFFERRENDERBUFFERPROC framebuffer_renderbuffer;
    PFNGLCHECKFRAMEBUFFERSTATUSPROC check_framebuffer_status;
    PFNGLGENRENDERBUFFERSPROC gen_renderbuffers;
    PFNGLDELETERENDERBUFFERSPROC delete_renderbuffers;
    PFNGLBINDRENDERBUFFERPROC bind_renderbuffer;
    PFNGLRENDERBUFFERSTORAGEPROC renderbuffer_storage;
    PFNGLBLITFRAMEBUFFERPROC blit_framebuffer;

    bool complete() const {
        return gen_framebuffers != nullptr && delete_framebuffers != nullptr && bind_framebuffer != nullptr &&
               framebuffer_renderbuffer != nullptr && check_framebuffer_status != nullptr &&
               gen_renderbuffers != nullptr && delete_renderbuffers != nullptr && bind_renderbuffer != nullptr &&
               renderbuffer_storage != nullptr && blit_framebuffer != nullptr;
    }
};

namespace {

template <typename F>
F look_up(const char* name) {
    return reinterpret_cast<F>(SDL_GL_GetProcAddress(name));
}

}  // namespace

frame_layer::frame_layer() {
    // Filled by the first layer made and shared by later ones, null entries included, so the GL
    // must be loaded before that first layer.
    static const functions found{
        look_up<PFNGLGENFRAMEBUFFERSPROC>("glGenFramebuffers"),
        look_up<PFNGLDELETEFRAMEBUFFERSPROC>("glDeleteFramebuffers"),
        look_up<PFNGLBINDFRAMEBUFFERPROC>("glBindFramebuffer"),
        look_up<PFNGLFRAMEBUFFERRENDERBUFFERPROC>("glFramebufferRenderbuffer"),
        look_up<PFNGLCHECKFRAMEBUFFERSTATUSPROC>("glCheckFramebufferStatus"),
        look_up<PFNGLGENRENDERBUFFERSPROC>("glGenRenderbuffers"),
        look_up<PFNGLDELETERENDERBUFFERSPROC>("glDeleteRenderbuffers"),
        look_up<PFNGLBINDRENDERBUFFERPROC>("glBindRenderbuffer"),
        look_up<PFNGLRENDERBUFFERSTORAGEPROC>("glRenderbufferStorage"),
        look_up<PFNGLBLITFRAMEBUFFERPROC>("glBlitFramebuffer"),
    };
    if (found.complete()) gl_ = &found;
}

frame_layer::~frame_layer() {
    release();
}

void frame_layer::release() {
    if (gl_ == nullptr) return;
    // Each name is tested by itself, and zeroed below, so that a second call does nothing. Binding
    // 0 first sends draws back to the window.
    if (framebuffer_ != 0) {
        gl_->bind_framebuffer(GL_FRAMEBUFFER, 0);
        gl_->delete_framebuffers(1, &framebuffer_);
    }
    if (colour_ != 0) gl_->delete_renderbuffers(1, &colour_);
    framebuffer_ = 0;
    colour_ = 0;
    width_ = 0;
    height_ = 0;
}

bool frame_layer::bind(int width, int height, bool& fresh) {
    fresh = false;
    if (gl_ == nullptr || broken_ || width <= 0 || height <= 0) return false;
    // A kept layer of the right size skips all this and still holds the last frame's pixels.
    if (framebuffer_ == 0 || width != width_ || height != height_) {
        release();
        fresh = true;
        // Colour only: there is no depth or stencil for draws to rely on. A renderbuffer is
        // enough, as the pixels are copied and not sampled as a texture.
        gl_->gen_renderbuffers(1, &colour_);
        gl_->bind_renderbuffer(GL_RENDERBUFFER, colour_);
        gl_->renderbuffer_storage(GL_RENDERBUFFER, GL_RGBA8, width, height);
        gl_->bind_renderbuffer(GL_RENDERBUFFER, 0);
        gl_->gen_framebuffers(1, &framebuffer_);
        gl_->bind_framebuffer(GL_FRAMEBUFFER, framebuffer_);
        gl_->framebuffer_renderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
        if (gl_->check_framebuffer_status(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            // This also binds the window again, so the frame that gets false can draw there at
            // once.
            release();
            broken_ = true;
            return false;
        }
        width_ = width;
        height_ = height;
    }
    // Needed for a kept layer too, since show() leaves the window bound.
    gl_->bind_framebuffer(GL_FRAMEBUFFER, framebuffer_);
    return true;
}

void frame_layer::show() {
    if (gl_ == nullptr || framebuffer_ == 0) return;
    // The copy, like any draw, keeps to the scissor box where that is on.
    glDisable(GL_SCISSOR_TEST);
    gl_->bind_framebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    gl_->bind_framebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Both rectangles have the same size, so pixels are copied one to one, without scaling.
    gl_->blit_framebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // GL_FRAMEBUFFER sets the read and draw targets together, which ends the split made above.
    gl_->bind_framebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace durnhollow
