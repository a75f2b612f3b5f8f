#include "defence/guardbattle.h"

#include "state/statestore.h"

namespace durnhollow {

namespace {

void kill(statestore& s, std::int32_t titans) {
    s.addInt("titancount", -static_cast<std::int64_t>(titans));
    s.addInt("totaltitanskilled", titans);
}

}  // namespace

void guardbattle(game& g, const wave_direction& d, std::int64_t minutes) {
    statestore& s = g.store;
    for (std::int64_t step = 0; step < minutes; ++step) {
        if (s.getInt("titancount") < 1 || s.getInt(d.guards) < 1) return;
        // Draw only for what has been researched: the sequence of draws is
        // part of the rules.
        for (const battle_chance& c : battle_chances) {
            if (s.getInt(c.flag) == 1 && g.os.random.range(1, c.out_of) == lucky_draw) kill(s, c.kills);
        }
        if (s.getInt("executionerfromhell") == 1 && s.getInt("titancount") <= executioner_reach) {
            kill(s, executioner_kills);
        }
        if (s.getInt("honorablespiritboost") == 1) kill(s, honorable_spirit_kills);
        const std::int32_t lost = g.os.random.range(1, guards_lost_most);
        kill(s, 1);
        s.addInt(d.guards, -static_cast<std::int64_t>(lost));
        if (s.getInt(d.guards) < 0) s.setInt(d.guards, 0);
    }
}

}  // namespace durnhollow
