#pragma once
#include <memory>

#include "app/window/frame_damage.h"

namespace durnhollow {

// Shows the window a part of its back buffer: GLX's copy of a sub-buffer,
// on an X11 window drawn by a software rasteriser. The back buffer, never
// swapped, keeps the last frame, so a frame draws only what changed into it
// and shows only that; putting a whole frame on the screen costs a software
// rasteriser's CPU about as much as drawing it. Where the GL is accelerated,
// or is not GLX, or lacks the copy, there is none and frames are swapped
// whole.
class partial_presenter {
public:
    // For the current GL context, or null where it cannot be had.
    static std::unique_ptr<partial_presenter> find();

    // Shows box b of the back buffer (pixels from the top left of a drawable
    // `height` tall); an empty box shows nothing.
    void show(const frame_damage::box& b, int height) const;

private:
    using current_drawable_fn = unsigned long (*)();
    using copy_fn = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);
    partial_presenter(void* display, current_drawable_fn drawable, copy_fn copy)
        : display_(display), drawable_(drawable), copy_(copy) {}

    void* display_;
    current_drawable_fn drawable_;
    copy_fn copy_;
};

}  // namespace durnhollow
