#pragma once
#include <string>

#include "engine/geometry.h"
#include "engine/key.h"

namespace engine {

// Hears every input the player gives the host, as the host takes it: what a
// recording of the game needs to play it again.
class input_listener {
public:
    virtual ~input_listener() = default;
    virtual void pressed(const std::string& widget_name) = 0;
    virtual void scrolled(vec2 delta) = 0;
    // Only when it changes.
    virtual void pointer_held(bool held) = 0;
    virtual void typed(const std::string& widget_name, const std::string& text) = 0;
    virtual void chose(const std::string& widget_name, int index) = 0;
    // A key queued for the next frame.
    virtual void keyed(key k) = 0;
};

}  // namespace engine
