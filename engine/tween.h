#pragma once
#include "engine/easing.h"

namespace engine {

class widget;

// Scales one widget from its scale at the tween's start to a target.
class tween {
public:
    tween(widget& target, float to_scale, float seconds, easing kind, float delay);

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
};

}  // namespace engine
