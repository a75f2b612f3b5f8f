#pragma once
#include <string>

#include "engine/component.h"
#include "engine/screen.h"
#include "platform/audio.h"
#include "state/game.h"

namespace durnhollow {

// The economy screen's upgrade buttons: pays for a building's next level and
// starts the upgrade that the tick completes.
//
// Names the game has always used: upgradebuttonhandler, upgradebuilding, audio.
class upgradebuttonhandler : public engine::component {
public:
    upgradebuttonhandler(game& g, engine::screen& screen);
    ~upgradebuttonhandler() override;
    upgradebuttonhandler(const upgradebuttonhandler&) = delete;
    upgradebuttonhandler& operator=(const upgradebuttonhandler&) = delete;

    void upgradebuilding(const std::string& text);

    // What the button does when pressed: the action, then the button's sound.
    // After a refusal the sound is gone, so it stays silent.
    void press(const std::string& text);

    // The button sound; a refusal destroys it until the screen is loaded again.
    platform::sound_id audio;

private:
    void refuse();

    game& g_;
};

}  // namespace durnhollow
