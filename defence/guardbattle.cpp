#include "defence/guardbattle.h"

#include <algorithm>
#include <array>
#include <span>

#include "core/saturating.h"
#include "state/statestore.h"

namespace durnhollow {

namespace {

// The most minutes whose draws are asked for in one call.
constexpr std::size_t minutes_a_call = 32;
constexpr std::size_t draws_a_minute_most = battle_chances.size() + 1;

}  // namespace

std::int64_t guardbattle(game& g, const wave_direction& d, std::int64_t minutes) {
    statestore& s = g.store;
    // The battle runs on locals and writes its results once: nothing else
    // reads or writes these keys while it lasts, and the technologies stand.
    std::int32_t titans = s.getInt("titancount");
    std::int32_t killed = s.getInt("totaltitanskilled");
    std::int32_t guards = s.getInt(d.guards);
    const bool executioners = s.getInt("executionerfromhell") == 1;
    const bool honorable_spirit = s.getInt("honorablespiritboost") == 1;

    // A minute's draws, in the order of the rules: one for each technology
    // researched (and only those), then the guards lost. None depends on
    // another, nor on the minute before, so the draws of every minute sure
    // to be fought are asked for at once.
    std::array<platform::draw_range, draws_a_minute_most> one_minute{};
    std::array<std::int32_t, battle_chances.size()> kills{};
    std::size_t chances = 0;
    // The most titans a minute can kill: every chance, both boosts, one more.
    std::int64_t most_killed =
        1 + (executioners ? executioner_kills : 0) + (honorable_spirit ? honorable_spirit_kills : 0);
    for (const battle_chance& c : battle_chances) {
        if (s.getInt(c.flag) != 1) continue;
        one_minute[chances] = {1, c.out_of};
        kills[chances] = c.kills;
        most_killed += c.kills;
        ++chances;
    }
    one_minute[chances] = {1, guards_lost_most};
    const std::size_t per_minute = chances + 1;

    std::array<platform::draw_range, minutes_a_call * draws_a_minute_most> asks{};
    std::array<std::int32_t, minutes_a_call * draws_a_minute_most> drawn{};
    std::size_t asks_made = 0;  // minutes of `asks` filled in so far

    std::int64_t step = 0;
    while (step < minutes && titans >= 1 && guards >= 1) {
        // Minutes that are fought whatever is drawn: the titans and guards
        // left cannot run out sooner.
        const std::int64_t sure =
            std::min<std::int64_t>({minutes - step, static_cast<std::int64_t>(minutes_a_call),
                                    1 + (titans - 1) / most_killed, 1 + (guards - 1) / guards_lost_most});
        const auto batch = static_cast<std::size_t>(sure);
        for (; asks_made < batch; ++asks_made)
            std::copy_n(one_minute.begin(), per_minute, asks.begin() + asks_made * per_minute);
        g.os.random.ranges(std::span(asks.data(), batch * per_minute), std::span(drawn.data(), batch * per_minute));
        for (std::size_t m = 0; m < batch; ++m) {
            // Only a source drawing outside its ranges could end the battle here.
            if (titans < 1 || guards < 1) break;
            const std::int32_t* minute = drawn.data() + m * per_minute;
            std::int64_t struck = 0;
            // A product, not a branch: whether a chance hits is a coin the
            // branch predictor cannot learn.
            for (std::size_t i = 0; i < chances; ++i)
                struck += static_cast<std::int64_t>(minute[i] == lucky_draw) * kills[i];
            // A minute's kills are added up first: none is negative, so one
            // sum stops at the 32-bit limits where kill by kill would.
            std::int64_t slain = struck;
            if (executioners && titans - struck <= executioner_reach) slain += executioner_kills;
            if (honorable_spirit) slain += honorable_spirit_kills;
            slain += 1;
            titans = saturating_add(titans, -slain);
            killed = saturating_add(killed, slain);
            guards = std::max(saturating_add(guards, -static_cast<std::int64_t>(minute[chances])), 0);
            ++step;
        }
    }
    // A battle that fought no minute writes nothing, as it touched nothing.
    if (step == 0) return 0;
    s.setInt("titancount", titans);
    s.setInt("totaltitanskilled", killed);
    s.setInt(d.guards, guards);
    return step;
}

}  // namespace durnhollow
