#pragma once
#include <string>

#include "engine/component.h"
#include "engine/screen.h"
#include "state/game.h"

namespace durnhollow {

// The settings screen's handler: the community chat and the tutorial video
// in the browser, and the reset button.
//
// Names the game has always used: opendiscord, doit, youtubetut, resetgame.
class opendiscord : public engine::component {
public:
    opendiscord(game& g, engine::screen& screen);

    // None takes an argument; the one a button passes is ignored.
    void doit(const std::string& unused = {});
    void youtubetut(const std::string& unused = {});
    // Wipes the game at once, as a game over would without its messages.
    void resetgame(const std::string& unused = {});

private:
    void open_link(const std::string& url);

    game& g_;
};

}  // namespace durnhollow
