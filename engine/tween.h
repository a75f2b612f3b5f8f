#pragma once
#include "engine/easing.h"

namespace engine {

class widget;

// Scales one widget from its scale at the tween's start to a target.
class tween {
public:
    tween(widget& target, float to_scale, float seconds, easing kind, float delay);

    // Made during a frame: it begins in that frame, whose time was spent
    // before it existed (a whole idle wait, say), so its first advance
    // counts none of it.
    void begin_in_this_frame() { fresh_ = true; }
    // Advances by a frame; false once the tween has finished.
    bool advance(float seconds);
    widget& target() const { return *target_; }

private:
    widget* target_;
    float from_ = 1.0f;
    float to_;
    float seconds_;
    easing kind_;
    float delay_;
    float elapsed_ = 0.0f;
    bool begun_ = false;
    bool fresh_ = false;
};

}  // namespace engine
