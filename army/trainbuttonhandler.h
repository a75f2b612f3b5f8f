#pragma once
#include <string>

#include "engine/component.h"
#include "engine/screen.h"
#include "platform/audio.h"
#include "state/game.h"

namespace durnhollow {

// The army screen's training buttons: pays for a batch of 1000 troops and
// starts the run that the tick completes. One run of a kind at a time.
//
// Names the game has always used: trainbuttonhandler, train, audio.
class trainbuttonhandler : public engine::component {
public:
    trainbuttonhandler(game& g, engine::screen& screen);
    ~trainbuttonhandler() override;
    trainbuttonhandler(const trainbuttonhandler&) = delete;
    trainbuttonhandler& operator=(const trainbuttonhandler&) = delete;

    void train(const std::string& text);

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
