#include <gtest/gtest.h>
#include <rapidcheck.h>
#include <rapidcheck/gtest.h>

#include <string>
#include <vector>

#include "army/guardwalls.h"
#include "core/movelist.h"
#include "tests/game/army_game.h"

namespace durnhollow {
namespace {

using testing::army_game;

struct guard_order {
    int wall;  // index into the wall table
    std::int32_t amount;
};

std::int64_t walking(statestore& s, const guard_wall& w) {
    std::int64_t sum = 0;
    if (const auto entries = parse_move_list(s.getString(w.moves))) {
        for (const move_entry& e : *entries) sum += e.value;
    }
    return sum;
}

std::int64_t every_guard(statestore& s) {
    std::int64_t total = s.getInt("stationaryguard");
    for (const guard_wall& w : guard_walls) total += s.getInt(w.guards) + walking(s, w);
    return total;
}

// Orders only move guards between the reserve, the walls and the roads: none
// is made or lost, the reserve never goes below zero, and the move and
// arrival lists stay readable and of one length.
RC_GTEST_PROP(army_property, guard_orders_keep_every_guard, ()) {
    const auto reserve = *rc::gen::inRange<std::int32_t>(0, 5000);
    const auto orders = *rc::gen::container<std::vector<guard_order>>(
        rc::gen::build<guard_order>(rc::gen::set(&guard_order::wall, rc::gen::inRange(0, 4)),
                                    rc::gen::set(&guard_order::amount, rc::gen::inRange<std::int32_t>(-50, 6000))));
    army_game a;
    a.store().setInt("stationaryguard", reserve);
    const std::int64_t total = every_guard(a.store());
    for (const guard_order& o : orders) {
        a.order_guards(std::string(guard_walls[static_cast<std::size_t>(o.wall)].option), std::to_string(o.amount));
        RC_ASSERT(every_guard(a.store()) == total);
        RC_ASSERT(a.store().getInt("stationaryguard") >= 0);
    }
    for (const guard_wall& w : guard_walls) {
        const auto moves = parse_move_list(a.store().getString(w.moves));
        const auto arrivals = parse_move_list(a.store().getString(w.arrivals));
        RC_ASSERT(moves.has_value() == arrivals.has_value());
        if (moves) RC_ASSERT(moves->size() == arrivals->size());
    }
}

}  // namespace
}  // namespace durnhollow
