#pragma once
#include <string>

#include "engine/component.h"
#include "engine/screen.h"
#include "state/game.h"

namespace durnhollow {

// The technology screen's research buttons: pays for a technology and starts
// the research that the tick completes.
//
// Names the game has always used: technologybuttonhandler, research.
class technologybuttonhandler : public engine::component {
public:
    technologybuttonhandler(game& g, engine::screen& screen);

    void research(const std::string& text);

private:
    game& g_;
};

}  // namespace durnhollow
