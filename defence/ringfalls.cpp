#include "defence/ringfalls.h"

#include <string>

#include "core/rings.h"
#include "defence/defencetable.h"
#include "defence/newwave.h"
#include "defence/restartgame.h"
#include "state/statestore.h"

namespace durnhollow {

void ringfalls(game& g) {
    const std::string wall = g.store.getString("wall");
    if (const auto next = ring_inside(wall)) {
        g.store.setString("wall", std::string(*next));
        for (const wave_direction& d : wave_directions) g.store.setInt(d.wall, fresh_wall);
        newwave(g);
    } else if (wall == innermost_ring) {
        // The sequence belongs to the screen whose tick found the breach; with
        // no screen (a pass run on its own) there is nobody to tell, and the
        // breach is found again by the next pass on a screen.
        if (engine::screen* screen = g.host.current(); screen != nullptr) screen->start(restartgame(g));
    }
}

}  // namespace durnhollow
