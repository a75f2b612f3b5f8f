#pragma once
#include <string>

#include "engine/component.h"
#include "engine/screen.h"
#include "state/game.h"

namespace durnhollow {

// Moves the player between screens by action name, and carries the tutorial
// from stage to stage on the way.
//
// Names the game has always used: menubuttonhandler, open.
class menubuttonhandler : public engine::component {
public:
    menubuttonhandler(game& g, engine::screen& screen);

    void open(const std::string& text);

private:
    game& g_;
};

}  // namespace durnhollow
