#pragma once

namespace durnhollow {

// The last frame's pixels, kept off screen between frames: the window's own
// back buffer holds nothing once it is swapped, so a frame that redraws only
// what changed draws into this and copies the whole of it to the window.
// Needs the GL context current while it lives. Where the GL has no
// framebuffer objects, or will not make one, there is no layer and frames
// are drawn whole into the window as before.
class frame_layer {
public:
    frame_layer();
    ~frame_layer();
    frame_layer(const frame_layer&) = delete;
    frame_layer& operator=(const frame_layer&) = delete;

    // Draws go to the layer, at this size, from now on. False when there is
    // no layer (draws go to the window). `fresh` tells that its pixels were
    // lost (made now or at another size): the frame must be drawn whole.
    bool bind(int width, int height, bool& fresh);
    // Copies the layer into the window's back buffer, which is bound again
    // for drawing and reading (a screenshot reads it).
    void show();

private:
    struct functions;
    void release();

    const functions* gl_ = nullptr;
    unsigned framebuffer_ = 0;
    unsigned colour_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool broken_ = false;  // the GL would not make one: never asked again
};

}  // namespace durnhollow
