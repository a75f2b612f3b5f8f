#include "defence/ringfalls.h"

#include <string>

#include "defence/defencetable.h"
#include "defence/newwave.h"
#include "defence/restartgame.h"
#include "state/statestore.h"

namespace durnhollow {

namespace {

void fall_back_to(game& g, const char* ring) {
    g.store.setString("wall", ring);
    for (const wave_direction& d : wave_directions) g.store.setInt(d.wall, fresh_wall);
    newwave(g);
}

}  // namespace

void ringfalls(game& g) {
    const std::string wall = g.store.getString("wall");
    if (wall == "outer") {
        fall_back_to(g, "middle");
    } else if (wall == "middle") {
        fall_back_to(g, "inner");
    } else if (wall == "inner") {
        // The sequence belongs to the screen whose tick found the breach; with
        // no screen (a pass run on its own) there is nobody to tell, and the
        // breach is found again by the next pass on a screen.
        if (engine::screen* screen = g.host.current(); screen != nullptr) screen->start(restartgame(g));
    }
}

}  // namespace durnhollow
