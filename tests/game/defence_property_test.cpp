#include <gtest/gtest.h>
#include <rapidcheck.h>
#include <rapidcheck/gtest.h>

#include <limits>
#include <string>

#include "defence/defencetable.h"
#include "tests/game/defence_fixture.h"

namespace durnhollow {
namespace {

using testing::defence_fixture;

int ring_index(const std::string& wall) {
    if (wall == "middle") return 1;
    if (wall == "inner") return 2;
    return 0;
}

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

}  // namespace
}  // namespace durnhollow
