#pragma once
#include <string>

#include "engine/component.h"
#include "engine/screen.h"
#include "feedback/buttonsound.h"
#include "state/game.h"

namespace durnhollow {

// The economy screen's upgrade buttons: pays for a building's next level and
// starts the upgrade that the tick completes.
//
// Names the game has always used: upgradebuttonhandler, upgradebuilding, audio.
class upgradebuttonhandler : public engine::component {
public:
    upgradebuttonhandler(game& g, engine::screen& screen);

    void upgradebuilding(const std::string& text);

    // What the button does when pressed: the action, then the button's sound.
    void press(const std::string& text);

    button_sound audio;

private:
    game& g_;
};

}  // namespace durnhollow
