/*
 * Settles an undecided city on Democracy and marks it chosen; with startepoch 100 that happens
 * from minute 111 on.
 */
#include "politics/defaultideology.h"

#include "state/statestore.h"

namespace durnhollow {

void default_ideology(game& g, const tick_pass& pass) {
    statestore& s = g.store;
    if (s.getInt("ideologychosen") == 0 && pass.now_minute >= default_ideology_minute(s.getInt("startepoch"))) {
        s.setString("ideology", "Democracy");
        s.setInt("ideologychosen", 1);
    }
}

}  // namespace durnhollow
