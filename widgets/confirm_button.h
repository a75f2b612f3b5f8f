#pragma once
#include <cstdint>
#include <string>

#include "engine/component.h"
#include "engine/screen.h"
#include "engine/sequence.h"

namespace durnhollow {

// A second button for a step that cannot be undone: the first press shows
// it (by name, with whatever explains it) for a few seconds, and only a press
// on it acts. Changes no key.
class confirm_button : public engine::component {
public:
    confirm_button(engine::screen& screen, float seconds);

    // Action "confirm_button.show": shows the widget named `name` for a while.
    void show(const std::string& name);
    // Action "confirm_button.hide": takes it away before its time (a cancel).
    void hide(const std::string& name);

private:
    engine::sequence hide_later(engine::widget& w, std::uint64_t asked);

    engine::screen& screen_;
    float seconds_;
    std::uint64_t asked_ = 0;  // a later press keeps it up for its own while
};

}  // namespace durnhollow
