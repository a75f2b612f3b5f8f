#pragma once
#include "state/tickpass.h"
#include "clock/tickview.h"
#include "state/game.h"

namespace durnhollow {

// The passing of time: one pass turns the minutes between "lastepochminutes"
// and "epochminutes" into progress. Everything is read from the store when it
// is needed; nothing is cached between passes.
class tick {
public:
    tick(game& g, tickview& view) : g_(g), view_(view) {}

    // The tick body, run once a second by the tick loop.
    void body();
    // The full pass for L < E.
    void full_pass(const tick_pass& pass);

private:
    void building_upgrades(std::int32_t E);
    void decree_returns(std::int32_t E);
    void decree_effects_ending(std::int32_t E);
    void training(std::int32_t E);
    void expedition_returns(std::int32_t E);
    void research(std::int32_t E);
    void police_duty(std::int32_t E);
    void default_ideology(std::int32_t E);
    void wall_reclaim(std::int32_t E);
    std::int32_t stability();
    void production(const tick_pass& pass, std::int32_t S);
    void daily_bonuses_and_day(std::int32_t E);

    game& g_;
    tickview& view_;
};

}  // namespace durnhollow
