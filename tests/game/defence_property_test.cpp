/*
 * Puts random but bounded states through the defence code and checks rules that must hold for any
 * of them. The first property keeps one fixture, passes time in uneven steps and compares the
 * store before and after each step. The second fights the same battle in two fixtures and compares
 * their final stores. State is written straight into the store by key, and the code under test
 * reads and changes it there.
 */
#include <gtest/gtest.h>
#include <rapidcheck.h>
#include <rapidcheck/gtest.h>

#include <limits>
#include <string>

#include "defence/defencetable.h"
#include "defence/guardbattle.h"
#include "tests/game/defence_fixture.h"

namespace durnhollow {
namespace {

using testing::defence_fixture;

// Orders the rings from outside in, so that a move inward is a rise in the number. Any other
// string, the empty one included, counts as the outer ring.
int ring_index(const std::string& wall) {
    if (wall == "middle") return 1;
    if (wall == "inner") return 2;
    return 0;
}

// One step of the first property. walk counts from the minute before the step, so guards with walk
// 10 in a step of 30 minutes are due inside it, while walk 50 leaves them on the road to a later
// one.
struct pass_plan {
    std::int32_t minutes;
    std::int32_t guards_sent;  // 0: no movement this pass
    std::int32_t direction;
    std::int32_t walk;
};

RC_GTEST_PROP(defence_property, battles_keep_every_count_in_range_and_move_the_ring_only_inward, ()) {
    defence_fixture f(*rc::gen::arbitrary<std::uint32_t>());
    statestore& s = f.store;
    for (const char* flag : {"ultrahardsteel", "vme", "flaregun", "wallmountedartillery", "capturesquads",
                             "executionerfromhell", "honorablespiritboost"}) {
        s.setInt(std::string(flag), *rc::gen::inRange(0, 2));
    }
    // inRange leaves out its upper bound: days run from 1 to 39, or sit at the 32-bit maximum,
    // where a sum over the day could overflow.
    s.setInt("day", *rc::gen::oneOf(rc::gen::inRange(1, 40), rc::gen::just(std::numeric_limits<std::int32_t>::max())));
    s.setString("wall", *rc::gen::element<std::string>("outer", "middle", "inner"));
    for (const wave_direction& d : wave_directions) {
        s.setInt(d.guards, *rc::gen::inRange(0, 400));
        s.setInt(d.wall, *rc::gen::inRange(0, 101));
    }
    s.setInt("prism",
             *rc::gen::oneOf(rc::gen::inRange(0, 1000), rc::gen::just(std::numeric_limits<std::int32_t>::max() - 2)));
    f.wave(*rc::gen::element("North", "East", "South", "West"), *rc::gen::inRange(-20, 600),
           defence_fixture::start + *rc::gen::inRange(-5, 30));

    const auto plans = *rc::gen::container<std::vector<pass_plan>>(rc::gen::build<pass_plan>(
        rc::gen::set(&pass_plan::minutes, rc::gen::oneOf(rc::gen::inRange(1, 5), rc::gen::inRange(1, 3000))),
        rc::gen::set(&pass_plan::guards_sent, rc::gen::oneOf(rc::gen::just(0), rc::gen::inRange(1, 500))),
        rc::gen::set(&pass_plan::direction, rc::gen::inRange(0, 4)),
        rc::gen::set(&pass_plan::walk, rc::gen::inRange(1, 120))));

    std::int32_t E = defence_fixture::start;
    for (const pass_plan& p : plans) {
        if (p.guards_sent > 0) {
            const wave_direction& d = wave_directions[static_cast<std::size_t>(p.direction)];
            // A movement is one entry in each of two comma lists, so both must grow together. With
            // "40" and "130" stored, 25 guards due at 150 make "40,25" and "130,150"; the empty
            // check keeps a leading comma out.
            const std::string moves = s.getString(d.move);
            const std::string times = s.getString(d.movetime);
            const std::string arrival = std::to_string(E + p.walk);
            s.setString(d.move,
                        moves.empty() ? std::to_string(p.guards_sent) : moves + "," + std::to_string(p.guards_sent));
            s.setString(d.movetime, times.empty() ? arrival : times + "," + arrival);
        }
        const int ring_before = ring_index(s.getString("wall"));
        const std::int32_t killed_before = s.getInt("totaltitanskilled");
        const std::int32_t prism_before = s.getInt("prism");
        const std::size_t waves_before = f.world.notifications.sent_notifications().size();
        E += p.minutes;
        f.pass(E, p.minutes);

        for (const wave_direction& d : wave_directions) {
            RC_ASSERT(s.getInt(d.guards) >= 0);
            RC_ASSERT(s.getInt(d.wall) >= 0);
            RC_ASSERT(s.getInt(d.wall) <= 100);
        }
        RC_ASSERT(ring_index(s.getString("wall")) >= ring_before);
        RC_ASSERT(s.getInt("totaltitanskilled") >= killed_before);
        RC_ASSERT(s.getInt("prism") >= prism_before);
        // A step kills at most 26 titans, and only from a live wave.
        RC_ASSERT(s.getInt("titancount") >= -25);
        const std::int32_t at_war = s.getInt("atwar");
        RC_ASSERT(at_war == 0 || at_war == 1);
        if (f.world.notifications.sent_notifications().size() > waves_before) {
            // A new wave: 150 to 249 titans a day, stopping at the limit instead of wrapping.
            RC_ASSERT(s.getInt("titancount") >= 150);
            RC_ASSERT(s.getInt("titanwhenattack") >= E + 360);
        }
    }
    RC_ASSERT(s.take_key_faults().empty());
}

// The battle keeps its counts to itself between minutes: a battle of N minutes
// must end as N battles of one minute do, draw for draw and kill for kill,
// whatever the technologies and wherever the counts stand (the 32-bit limits
// included).
RC_GTEST_PROP(defence_property, a_long_guard_battle_ends_as_its_minutes_fought_one_by_one, ()) {
    const auto seed = *rc::gen::arbitrary<std::uint32_t>();
    defence_fixture whole(seed);
    defence_fixture by_minutes(seed);
    const wave_direction& d = wave_directions[static_cast<std::size_t>(*rc::gen::inRange(0, 4))];
    // Returns a generator, not a number, so each *count() below draws its own value: -3 to 399, or
    // the 32-bit maximum.
    const auto count = [] {
        return rc::gen::oneOf(rc::gen::inRange(-3, 400), rc::gen::just(std::numeric_limits<std::int32_t>::max()));
    };
    const std::int32_t titans = *count();
    const std::int32_t guards = *count();
    const std::int32_t killed = *rc::gen::oneOf(rc::gen::just(0), count());
    std::vector<std::pair<const char*, std::int32_t>> flags;
    for (const char* flag : {"ultrahardsteel", "vme", "flaregun", "wallmountedartillery", "capturesquads",
                             "executionerfromhell", "honorablespiritboost"}) {
        flags.emplace_back(flag, *rc::gen::inRange(0, 3));
    }
    for (defence_fixture* f : {&whole, &by_minutes}) {
        for (const auto& [flag, value] : flags) f->store.setInt(std::string(flag), value);
        f->store.setInt("titancount", titans);
        f->store.setInt(d.guards, guards);
        // A drawn 0 leaves the key unset, which also tries a battle that starts with no kill count
        // written.
        if (killed != 0) f->store.setInt("totaltitanskilled", killed);
    }
    // 0 is in the range: the loop then makes no call, so the single call with 0 minutes must leave
    // the store and the draws untouched.
    const std::int64_t minutes = *rc::gen::inRange<std::int64_t>(0, 400);

    guardbattle(whole.g, d, minutes);
    for (std::int64_t m = 0; m < minutes; ++m) guardbattle(by_minutes.g, d, 1);

    RC_ASSERT(whole.random.asked == by_minutes.random.asked);
    // The key lists are compared first: the loop walks the keys of whole, and a key written only
    // in by_minutes would slip past it.
    RC_ASSERT(whole.store.sorted_keys() == by_minutes.store.sorted_keys());
    for (const std::string& key : whole.store.sorted_keys())
        RC_ASSERT(whole.store.find(key) == by_minutes.store.find(key));
}

}  // namespace
}  // namespace durnhollow
