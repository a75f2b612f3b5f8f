#pragma once
#include <string>

#include "engine/component.h"
#include "engine/screen.h"
#include "state/game.h"

namespace durnhollow {

// The language screen's handler: stores the chosen language and goes on to
// the main screen.
//
// Names the game has always used: lang, setlang.
class lang : public engine::component {
public:
    lang(game& g, engine::screen& screen);

    void setlang(const std::string& text);

private:
    game& g_;
};

}  // namespace durnhollow
