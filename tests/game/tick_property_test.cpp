/*
 * Checks two rules of the tick over random game states and minutes, where the plain tests use
 * fixed figures. Both properties draw a world_state, write it over a new game with prepare, run
 * passes through at() and compare the store before and after. The first compares one long pass
 * with two shorter ones over the same span; the second feeds minutes in any order and holds the
 * pass to forward time only.
 */
#include <gtest/gtest.h>
#include <rapidcheck.h>
#include <rapidcheck/gtest.h>

#include <limits>

#include "tests/game/tick_fixture.h"

namespace durnhollow {
namespace {

using testing::tick_fixture;

struct world_state {
    std::int32_t stability;
    std::int32_t police;
    std::int32_t level;
    std::int32_t food;
    const char* wall;
    bool boosted;
};

// Goes over the new game that the fixture has already written, so other keys keep their first
// values. The age must stay out of this: at age 2 a pass adds 5 food of its own, and two passes
// would then differ from one by more than a unit.
void prepare(tick_fixture& f, const world_state& w) {
    f.store.setInt("stability", w.stability);
    f.store.setInt("militarypolice", w.police);
    f.store.setInt("foodfarms", w.level);
    f.store.setInt("food", w.food);
    f.store.setString("wall", w.wall);
    f.store.setInt("capitalismboost", w.boosted ? 1 : 0);
}

// inRange leaves out its upper bound, so stability runs from -200 to 200 and goes well past the
// range the tick holds it to. Food is either ordinary or 7 below the 32-bit ceiling, which brings
// saturation within reach yet leaves room for a gain of at least 1.
rc::Gen<world_state> any_world() {
    return rc::gen::build<world_state>(
        rc::gen::set(&world_state::stability, rc::gen::inRange(-200, 201)),
        rc::gen::set(&world_state::police, rc::gen::inRange(0, 2'000'000)),
        rc::gen::set(&world_state::level, rc::gen::inRange(1, 5000)),
        rc::gen::set(&world_state::food, rc::gen::oneOf(rc::gen::inRange(0, 1'000'000),
                                                        rc::gen::just(std::numeric_limits<std::int32_t>::max() - 7))),
        rc::gen::set(&world_state::wall, rc::gen::element("outer", "middle", "inner", "")),
        rc::gen::set(&world_state::boosted, rc::gen::arbitrary<bool>()));
}

RC_GTEST_PROP(tick_property, catching_up_in_one_pass_differs_from_two_by_at_most_the_truncation, ()) {
    const world_state w = *any_world();
    // Starting at 1 makes both passes move the clock forward.
    const std::int32_t a = *rc::gen::inRange(1, 600'000);
    const std::int32_t b = *rc::gen::inRange(1, 600'000);
    const std::int32_t T = tick_fixture::start;

    tick_fixture once, twice;
    prepare(once, w);
    prepare(twice, w);
    once.at(T + a + b);
    twice.at(T + a);
    twice.at(T + a + b);

    const std::int64_t gained_once = static_cast<std::int64_t>(once.store.getInt("food")) - w.food;
    const std::int64_t gained_twice = static_cast<std::int64_t>(twice.store.getInt("food")) - w.food;
    RC_ASSERT(gained_once >= 1);
    RC_ASSERT(gained_twice >= 1);
    const bool saturated = once.store.getInt("food") == std::numeric_limits<std::int32_t>::max() ||
                           twice.store.getInt("food") == std::numeric_limits<std::int32_t>::max();
    // The difference can go either way. At 6.6 a minute, one pass of two minutes gives 13 and two
    // passes of one give 6 + 6 = 12. At 0.2 a minute the least gain of 1 is paid once or twice, so
    // 1 stands against 2. A total held at the ceiling no longer tells what was made, so it is left
    // out.
    if (!saturated) {
        // Each pass truncates once and adds at least 1: the two ways differ by one unit at most.
        RC_ASSERT(gained_once - gained_twice <= 1);
        RC_ASSERT(gained_twice - gained_once <= 1);
    }
    RC_ASSERT(once.store.getInt("lastepochminutes") == T + a + b);
    RC_ASSERT(twice.store.getInt("lastepochminutes") == T + a + b);
}

RC_GTEST_PROP(tick_property, never_applies_negative_time_nor_wraps, ()) {
    const world_state w = *any_world();
    // Arbitrary values bring in negative and far minutes, the narrow range brings steps near the
    // start. After one far minute, the smaller ones that follow all count as going back.
    const auto minutes = *rc::gen::container<std::vector<std::int32_t>>(rc::gen::oneOf(
        rc::gen::arbitrary<std::int32_t>(), rc::gen::inRange(tick_fixture::start - 100, tick_fixture::start + 100000)));
    tick_fixture f;
    prepare(f, w);
    // Follows what lastepochminutes should be: the highest minute seen so far.
    std::int32_t last = f.store.getInt("lastepochminutes");
    for (const std::int32_t m : minutes) {
        const std::int32_t food_before = f.store.getInt("food");
        const std::int32_t wood_before = f.store.getInt("wood");
        f.at(m);
        const std::int32_t now_last = f.store.getInt("lastepochminutes");
        if (m > last) {
            RC_ASSERT(now_last == m);
            // Food may stand still here, because it can already be at the ceiling; for wood that
            // case is spelled out.
            RC_ASSERT(f.store.getInt("food") >= food_before);
            RC_ASSERT(f.store.getInt("wood") > wood_before || wood_before == std::numeric_limits<std::int32_t>::max());
            last = m;
        } else {
            // Same or earlier minute: no time applied, nothing produced.
            RC_ASSERT(now_last == last);
            RC_ASSERT(f.store.getInt("food") == food_before);
            RC_ASSERT(f.store.getInt("wood") == wood_before);
        }
        RC_ASSERT(f.store.getInt("day") >= 1);
    }
}

}  // namespace
}  // namespace durnhollow
