#pragma once
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/screen.h"
#include "state/game.h"

namespace durnhollow {

// The settings screen's text size button: each press steps to the next
// interface scale, drawn from the next frame on and saved for the next
// start; a failed save is a toast, and the new scale holds all the same.
class scale_controls : public engine::component {
public:
    static constexpr std::string_view button = "scalebutton";

    scale_controls(game& g, engine::screen& screen);

    void start() override;

    void next(const std::string&);

    // The button's caption at percent.
    static std::string caption(int percent);

private:
    void show();

    game& g_;
    engine::screen& screen_;
};

}  // namespace durnhollow
