#pragma once
#include <string>

#include "engine/component.h"
#include "engine/screen.h"
#include "engine/widget.h"
#include "state/game.h"

namespace durnhollow {

// The politics screen's levers: the ideology chosen in the first minutes,
// conscription one level at a time, and a party of scouts sent to retake a
// fallen ring, its outcome drawn as it leaves and applied by the tick.
//
// Names the game has always used: politicsbuttonhandler, ideologychoice,
// conscription, wallreclaim and the field reclaimscoutinglegionamount.
class politicsbuttonhandler : public engine::component {
public:
    politicsbuttonhandler(game& g, engine::screen& screen);

    void ideologychoice(const std::string& text);
    void conscription(const std::string& text);
    // The argument is unused: the amount comes from the field.
    void wallreclaim(const std::string& text);

    engine::widget* reclaimscoutinglegionamount;

private:
    game& g_;
};

}  // namespace durnhollow
