#pragma once
#include "engine/component.h"
#include "state/game.h"

namespace durnhollow {

// The main screen's own song (`oldsong`), a player kept under its tag like
// the tutorial's: after the tutorial it plays when the main screen opens,
// unless the keeper's music already plays (the player came from another
// screen), so that two tracks never play at once. The tutorial stops it at
// the opening of a new game and plays it 55 seconds after its end.
class mainscreensong : public engine::component {
public:
    explicit mainscreensong(game& g);

    void start() override;

private:
    game& g_;
};

}  // namespace durnhollow
