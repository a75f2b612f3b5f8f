#pragma once
#include <string>

#include "engine/component.h"
#include "engine/screen.h"
#include "platform/volume_settings.h"
#include "state/game.h"

namespace durnhollow {

// The settings screen's volume buttons: music and sounds, each a level in
// steps of ten and a mute. A change is heard at once and saved for the next
// start; a failed save is a toast, and the new volume holds all the same.
// The argument of every action is "music" or "sounds".
class volume_controls : public engine::component {
public:
    volume_controls(game& g, engine::screen& screen);

    void start() override;

    // A step down or up, unmuting: a player who changes the level wants to hear it.
    void quieter(const std::string& group);
    void louder(const std::string& group);
    // Mutes, or unmutes to the level it had.
    void mute(const std::string& group);

private:
    void change(const platform::volume_settings& next);
    void show();

    game& g_;
    engine::screen& screen_;
};

}  // namespace durnhollow
