#pragma once
#include <string>

#include "engine/component.h"
#include "engine/screen.h"
#include "feedback/buttonsound.h"
#include "state/game.h"

namespace durnhollow {

// The army screen's training buttons: pays for a batch of 1000 troops and
// starts the run that the tick completes. One run of a kind at a time.
//
// Names the game has always used: trainbuttonhandler, train, audio.
class trainbuttonhandler : public engine::component {
public:
    trainbuttonhandler(game& g, engine::screen& screen);

    void train(const std::string& text);

    // What the button does when pressed: the action, then the button's sound.
    void press(const std::string& text);

    button_sound audio;

private:
    game& g_;
};

}  // namespace durnhollow
