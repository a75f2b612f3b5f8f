#include "defence/guardbattle.h"

#include <array>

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
    std::array<bool, battle_chances.size()> researched{};
    for (std::size_t i = 0; i < battle_chances.size(); ++i) researched[i] = s.getInt(battle_chances[i].flag) == 1;
    const bool executioners = s.getInt("executionerfromhell") == 1;
    const bool honorable_spirit = s.getInt("honorablespiritboost") == 1;
    const auto kill = [&](std::int32_t n) {
        titans = saturating_add(titans, -static_cast<std::int64_t>(n));
        killed = saturating_add(killed, n);
    };

    std::int64_t step = 0;
    for (; step < minutes; ++step) {
        if (titans < 1 || guards < 1) break;
        // Draw only for what has been researched: the sequence of draws is
        // part of the rules.
        for (std::size_t i = 0; i < battle_chances.size(); ++i) {
            const battle_chance& c = battle_chances[i];
            if (researched[i] && g.os.random.range(1, c.out_of) == lucky_draw) kill(c.kills);
        }
        if (executioners && titans <= executioner_reach) kill(executioner_kills);
        if (honorable_spirit) kill(honorable_spirit_kills);
        const std::int32_t lost = g.os.random.range(1, guards_lost_most);
        kill(1);
        guards = saturating_add(guards, -static_cast<std::int64_t>(lost));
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
