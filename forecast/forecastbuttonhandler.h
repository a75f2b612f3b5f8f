#pragma once
#include <string>

#include "engine/component.h"
#include "engine/screen.h"
#include "state/game.h"

namespace durnhollow {

// Opens "What's next" from the screen it is pressed on, and takes the player
// back there: the screen it came from is kept across the change.
class forecastbuttonhandler : public engine::component {
public:
    forecastbuttonhandler(game& g, engine::screen& screen);

    void open(const std::string& text);
    void back(const std::string& text);

private:
    game& g_;
};

}  // namespace durnhollow
