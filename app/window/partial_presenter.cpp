/*
 * Tries to set up GLX's partial copy for the current GL context, then uses it to show boxes of the
 * back buffer. find() looks up the entry points through SDL and checks the context, the extensions
 * and the renderer in turn; the first check that fails gives null. A presenter that passes holds
 * the display, the drawable getter and the copy function for show().
 */
#include "app/window/partial_presenter.h"

#include <SDL.h>

#include <sstream>
#include <string>
#include <string_view>

namespace durnhollow {
namespace {

// GLX's own names, so that no X11 header is needed for a handful of calls.
constexpr int glx_screen = 0x800C;
constexpr int glx_renderer_accelerated = 0x8186;

template <typename F>
F look_up(const char* name) {
    return reinterpret_cast<F>(SDL_GL_GetProcAddress(name));
}

// Compares whole words, since a plain substring search would also accept a longer extension name
// that merely contains the wanted one.
bool has_word(const char* list, std::string_view word) {
    if (list == nullptr) return false;
    std::istringstream words{std::string(list)};
    for (std::string w; words >> w;)
        if (w == word) return true;
    return false;
}

}  // namespace

std::unique_ptr<partial_presenter> partial_presenter::find() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr || std::string_view(driver) != "x11") return nullptr;
    const auto current_context = look_up<void* (*)()>("glXGetCurrentContext");
    const auto current_display = look_up<void* (*)()>("glXGetCurrentDisplay");
    const auto current_drawable = look_up<current_drawable_fn>("glXGetCurrentDrawable");
    const auto query_context = look_up<int (*)(void*, void*, int, int*)>("glXQueryContext");
    const auto extensions = look_up<const char* (*)(void*, int)>("glXQueryExtensionsString");
    const auto renderer = look_up<int (*)(int, unsigned*)>("glXQueryCurrentRendererIntegerMESA");
    const auto copy = look_up<copy_fn>("glXCopySubBufferMESA");
    // An address alone proves little, as GLX may return one for a function the driver lacks; the
    // extension string settles that below.
    if (current_context == nullptr || current_display == nullptr || current_drawable == nullptr ||
        query_context == nullptr || extensions == nullptr || renderer == nullptr || copy == nullptr)
        return nullptr;
    // An EGL context on X11 has no GLX context current.
    void* const context = current_context();
    void* const display = current_display();
    if (context == nullptr || display == nullptr || current_drawable() == 0) return nullptr;
    int screen = 0;
    if (query_context(display, context, glx_screen, &screen) != 0) return nullptr;  // 0 is Success
    const char* found = extensions(display, screen);
    if (!has_word(found, "GLX_MESA_copy_sub_buffer") || !has_word(found, "GLX_MESA_query_renderer")) return nullptr;
    // Starts as accelerated, so only a query that succeeds and writes 0 lets a presenter be made.
    unsigned accelerated = 1;
    if (renderer(glx_renderer_accelerated, &accelerated) == 0 || accelerated != 0) return nullptr;
    // The constructor is private, out of reach of std::make_unique. The getter is passed rather
    // than the drawable, so show() asks for the current one each time.
    return std::unique_ptr<partial_presenter>(new partial_presenter(display, current_drawable, copy));
}

// In a drawable 600 tall, the box from (10, 20) to (110, 50) is copied from x 10, y 550, 100 wide
// and 30 high.
void partial_presenter::show(const frame_damage::box& b, int height) const {
    if (b.empty()) return;
    // GL counts rows from the bottom. The copy flushes the drawing first.
    copy_(display_, drawable_(), b.x0, height - b.y1, b.x1 - b.x0, b.y1 - b.y0);
}

}  // namespace durnhollow
