#pragma once
#include "core/tickpass.h"
#include "core/tickview.h"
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
    // The full pass for L < E: every step of fullpass.h in its order.
    void full_pass(tick_pass pass);

private:
    game& g_;
    tickview& view_;
};

}  // namespace durnhollow
