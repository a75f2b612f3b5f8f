#include "defence/guardbattle.h"

#include <array>
#include <span>

#include "core/saturating.h"
#include "state/statestore.h"

namespace durnhollow {

std::int64_t guardbattle(game& g, const wave_direction& d, std::int64_t minutes) {
    statestore& s = g.store;
    // The battle runs on locals and writes its results once: nothing else
    // reads or writes these keys while it lasts, and the technologies stand.
    std::int32_t titans = s.getInt("titancount");
    std::int32_t killed = s.getInt("totaltitanskilled");
    std::int32_t guards = s.getInt(d.guards);
    const bool executioners = s.getInt("executionerfromhell") == 1;
    const bool honorable_spirit = s.getInt("honorablespiritboost") == 1;
    const auto kill = [&](std::int32_t n) {
        titans = saturating_add(titans, -static_cast<std::int64_t>(n));
        killed = saturating_add(killed, n);
    };

    // A minute's draws, in the order of the rules: one for each technology
    // researched (and only those), then the guards lost. None depends on
    // another, so a minute asks for all of them at once.
    std::array<platform::draw_range, battle_chances.size() + 1> asks{};
    std::array<std::int32_t, battle_chances.size()> kills{};
    std::size_t chances = 0;
    for (const battle_chance& c : battle_chances) {
        if (s.getInt(c.flag) != 1) continue;
        asks[chances] = {1, c.out_of};
        kills[chances] = c.kills;
        ++chances;
    }
    asks[chances] = {1, guards_lost_most};
    const std::span<const platform::draw_range> minute(asks.data(), chances + 1);
    std::array<std::int32_t, battle_chances.size() + 1> drawn{};

    std::int64_t step = 0;
    for (; step < minutes; ++step) {
        if (titans < 1 || guards < 1) break;
        g.os.random.ranges(minute, drawn);
        for (std::size_t i = 0; i < chances; ++i) {
            if (drawn[i] == lucky_draw) kill(kills[i]);
        }
        if (executioners && titans <= executioner_reach) kill(executioner_kills);
        if (honorable_spirit) kill(honorable_spirit_kills);
        kill(1);
        guards = saturating_add(guards, -static_cast<std::int64_t>(drawn[chances]));
        if (guards < 0) guards = 0;
    }
    // A battle that fought no minute writes nothing, as it touched nothing.
    if (step == 0) return 0;
    s.setInt("titancount", titans);
    s.setInt("totaltitanskilled", killed);
    s.setInt(d.guards, guards);
    return step;
}

}  // namespace durnhollow
