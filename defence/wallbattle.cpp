/*
 * Fights the titans against an unguarded wall in the store, minute by minute, and returns the
 * steps fought.
 */
#include "defence/wallbattle.h"

#include "state/statestore.h"

namespace durnhollow {

std::int64_t wallbattle(game& g, const wave_direction& d, std::int64_t minutes) {
    statestore& s = g.store;
    for (std::int64_t step = 0; step < minutes; ++step) {
        // Tested before each step: 12 titans against a strong wall last three.
        if (s.getInt("titancount") < 1 || s.getInt(d.wall) < 1) return step;
        s.addInt("titancount", -titans_lost_to_wall);
        s.addInt(d.wall, -1);
    }
    return minutes;
}

}  // namespace durnhollow
