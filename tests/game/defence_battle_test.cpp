/*
 * Checks the battles of the tick with scripted random draws, together with newwave and firstwave,
 * which set up the next attack. A pass acts on the wave as it finds it: a beaten one brings a
 * prize draw and a new wave, a breached wall moves the city back one ring, and otherwise the
 * guards fight, or the wall if none are left. A battle that ends inside a pass leaves its outcome
 * to the next one. A side starts with 250 guards and a wall of 100, and random.asked records the
 * requested ranges in order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "defence/firstwave.h"
#include "defence/newwave.h"
#include "tests/game/defence_fixture.h"
#include "tests/game/tick_fixture.h"

namespace durnhollow {
namespace {

using testing::defence_fixture;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using range = std::pair<std::int32_t, std::int32_t>;
constexpr std::int32_t E = defence_fixture::start;
constexpr std::int32_t int_max = std::numeric_limits<std::int32_t>::max();

TEST(defence_battle, a_guard_battle_step_without_technologies_kills_one_titan_for_one_to_three_guards) {
    defence_fixture f;
    f.wave("South", 100);
    f.random.queue({3});
    f.pass(E, 1);
    EXPECT_EQ(f.store.getInt("titancount"), 99);
    EXPECT_EQ(f.store.getInt("totaltitanskilled"), 1);
    EXPECT_EQ(f.store.getInt("stationaryguardsouth"), 247);
    // One draw in the whole step: without technologies, chance decides only the guards lost.
    EXPECT_THAT(f.random.asked, ElementsAre(range{1, 3}));
    EXPECT_EQ(f.store.getInt("wallsouth"), 100);
}

// One minute of battle with some technologies researched. titans_after may be negative, because a
// step does not stop at 0.
struct modifier_case {
    const char* name;
    std::vector<const char*> flags;
    std::int32_t titans;
    std::vector<std::int32_t> draws;  // the last one is the guards lost
    // One range for each researched chance, in a fixed order, and the guards' range last. The
    // executioners and the spirit draw nothing, so they add no range.
    std::vector<range> asked;
    std::int32_t titans_after;
};

class battle_modifiers : public ::testing::TestWithParam<modifier_case> {};

TEST_P(battle_modifiers, kill_in_their_order_and_draw_only_when_researched) {
    const modifier_case& c = GetParam();
    defence_fixture f;
    f.wave("North", c.titans);
    for (const char* flag : c.flags) f.store.setInt(std::string(flag), 1);
    for (const std::int32_t d : c.draws) f.random.queue({d});
    f.pass(E, 1);
    EXPECT_THAT(f.random.asked, ElementsAreArray(c.asked));
    EXPECT_EQ(f.random.queued(), 0U);
    EXPECT_EQ(f.store.getInt("titancount"), c.titans_after);
    // Kills past zero count too: 3 titans brought down to -12 are 15 killed.
    EXPECT_EQ(f.store.getInt("totaltitanskilled"), c.titans - c.titans_after);
    EXPECT_EQ(f.store.getInt("stationaryguardnorth"), 250 - c.draws.back());
}

const range ten{1, 10}, nineteen{1, 19}, four{1, 4}, guards{1, 3};

// A step kills one titan, one more for each chance that hits, two for the capture squads and five
// for the spirit. The executioners take 14 if at most 14 are left at their turn, after the chances
// and before the plain kill. So 15 is too many and ends at 14, while 16 less two hits is 14, less
// 14 is 0, and the plain kill makes -1. Everything at once is 100 less 4, 2, 5 and 1, which is 88,
// with too many left for the executioners.
INSTANTIATE_TEST_SUITE_P(
    defence_battle, battle_modifiers,
    ::testing::Values(
        modifier_case{"ultrahardsteel_hits_on_2", {"ultrahardsteel"}, 100, {2, 1}, {ten, guards}, 98},
        modifier_case{"ultrahardsteel_misses_on_3", {"ultrahardsteel"}, 100, {3, 1}, {ten, guards}, 99},
        modifier_case{"vme", {"vme"}, 100, {2, 2}, {ten, guards}, 98},
        modifier_case{"flaregun_one_in_19", {"flaregun"}, 100, {2, 3}, {nineteen, guards}, 98},
        modifier_case{"flaregun_misses_on_19", {"flaregun"}, 100, {19, 3}, {nineteen, guards}, 99},
        modifier_case{"wallmountedartillery", {"wallmountedartillery"}, 100, {2, 1}, {four, guards}, 98},
        modifier_case{"capturesquads_kill_two", {"capturesquads"}, 100, {2, 1}, {four, guards}, 97},
        modifier_case{"capturesquads_miss_on_1", {"capturesquads"}, 100, {1, 1}, {four, guards}, 99},
        modifier_case{"executioner_finishes_a_small_wave_below_zero", {"executionerfromhell"}, 3, {2}, {guards}, -12},
        modifier_case{"executioner_waits_above_14", {"executionerfromhell"}, 15, {2}, {guards}, 14},
        modifier_case{"executioner_counts_the_kills_made_before_it_in_the_step",
                      {"ultrahardsteel", "vme", "executionerfromhell"},
                      16,
                      {2, 2, 1},
                      {ten, ten, guards},
                      -1},
        modifier_case{"honorable_spirit_kills_five", {"honorablespiritboost"}, 100, {1}, {guards}, 94},
        modifier_case{"everything_at_once",
                      {"ultrahardsteel", "vme", "flaregun", "wallmountedartillery", "capturesquads",
                       "executionerfromhell", "honorablespiritboost"},
                      100,
                      {2, 2, 2, 2, 2, 3},
                      {ten, ten, nineteen, four, four, guards},
                      88}),
    [](const auto& p) { return std::string(p.param.name); });

// Every chance hits and the guards lose the most they can, each minute: the
// battle must end on the minute the rules say, with no draw made for a minute
// it does not fight (a draw past the script would be a seeded one, asked).
struct hardest_case {
    const char* name;
    std::vector<const char*> flags;
    std::int32_t titans;
    std::int32_t guards;
    std::int64_t minutes;  // fought
    std::int32_t titans_after;
};

TEST(defence_battle, a_battle_fought_at_its_hardest_draws_for_no_minute_past_its_end) {
    // Twelve kills a minute when each chance hits: four single ones, two by the capture squads,
    // five by the spirit and the plain one.
    const std::vector<const char*> chances_and_spirit = {
        "ultrahardsteel", "vme", "flaregun", "wallmountedartillery", "capturesquads", "honorablespiritboost"};
    std::vector<const char*> everything = chances_and_spirit;
    everything.push_back("executionerfromhell");
    // 25 titans go to 13, 1 and -11. With the executioners, 53 go to 41, 29 and 17; in the fourth
    // minute the chances leave 11, few enough for their 14, and 17 less 12 less 14 is -9. Four
    // guards last two minutes, since the one left after the first still fights.
    const hardest_case cases[] = {
        {"one kill a minute", {}, 5, 1000, 5, 0},
        {"three guards lost in one minute", {}, 1000, 3, 1, 999},
        {"four guards lost in two minutes", {}, 1000, 4, 2, 998},
        {"twelve titans killed in one minute", chances_and_spirit, 12, 1000, 1, 0},
        {"twenty-five titans in three minutes", chances_and_spirit, 25, 1000, 3, -11},
        {"the executioners in the fourth minute", everything, 53, 1000, 4, -9},
    };
    for (const hardest_case& c : cases) {
        SCOPED_TRACE(c.name);
        defence_fixture f;
        f.wave("North", c.titans);
        f.store.setInt("stationaryguardnorth", c.guards);
        for (const char* flag : c.flags) f.store.setInt(std::string(flag), 1);
        // One draw a minute for each technology among the flags, then the guards'.
        const auto chances =
            static_cast<std::size_t>(std::count_if(c.flags.begin(), c.flags.end(), [](const char* flag) {
                // battle_chances lists the technologies that draw, so the spirit and the
                // executioners among the flags are not counted.
                return std::any_of(battle_chances.begin(), battle_chances.end(),
                                   [flag](const battle_chance& b) { return b.flag.name() == flag; });
            }));
        for (std::int64_t m = 0; m < c.minutes; ++m) {
            // A 2 hits for each of the chances; the 3 queued after them is the greatest loss of
            // guards.
            for (std::size_t i = 0; i < chances; ++i) f.random.queue({2});
            f.random.queue({3});
        }
        // Far longer than these fights last, so a battle that ran on past its end would ask for
        // more draws than were queued.
        f.pass(E, 1000);
        EXPECT_EQ(f.random.asked.size(), static_cast<std::size_t>(c.minutes) * (chances + 1));
        EXPECT_EQ(f.random.queued(), 0U);
        EXPECT_EQ(f.store.getInt("titancount"), c.titans_after);
        EXPECT_EQ(f.store.getInt("totaltitanskilled"), c.titans - c.titans_after);
        EXPECT_EQ(f.store.getInt("stationaryguardnorth"), std::max<std::int64_t>(c.guards - 3 * c.minutes, 0));
    }
}

TEST(defence_battle, a_guard_battle_ends_with_the_guards_and_leaves_the_wall_to_the_next_pass) {
    defence_fixture f;
    f.wave("East", 100);
    f.store.setInt("stationaryguardeast", 4);
    f.random.queue({3, 3});
    f.pass(E, 10);
    EXPECT_EQ(f.store.getInt("stationaryguardeast"), 0);  // 4 - 3 - 3 stops at 0
    EXPECT_EQ(f.store.getInt("titancount"), 98);
    EXPECT_EQ(f.random.asked.size(), 2U);
    // Eight minutes of the pass are left over, yet the wall loses nothing in them.
    EXPECT_EQ(f.store.getInt("walleast"), 100);
    f.pass(E + 10, 10);
    // The wall now stands alone for ten minutes and loses one point a minute, the wave five
    // titans: 98 less 50 is 48. Titans lost at the wall do not add to the kills, which stay at 2.
    EXPECT_EQ(f.store.getInt("walleast"), 90);
    EXPECT_EQ(f.store.getInt("titancount"), 48);
    EXPECT_EQ(f.store.getInt("totaltitanskilled"), 2);
}

TEST(defence_battle, a_guard_battle_ends_with_the_titans_and_the_wave_is_beaten_in_the_next_pass) {
    defence_fixture f;
    f.wave("West", 2);
    f.random.queue({1, 1});
    f.pass(E, 10);
    EXPECT_EQ(f.store.getInt("titancount"), 0);
    EXPECT_EQ(f.store.getInt("stationaryguardwest"), 248);
    EXPECT_EQ(f.world.notifications.sent_notifications().size(), 0U);
    // In order: the prize draw, which wins nothing at 50, then the titans for each day, the
    // minutes until the attack and the direction, where 1 is North.
    f.random.queue({50, 200, 400, 1});
    f.pass(E + 1, 1);
    EXPECT_EQ(f.store.getInt("titancount"), 200);
    EXPECT_EQ(f.store.getString("titanlocation"), "North");
    EXPECT_EQ(f.world.notifications.sent_notifications().size(), 1U);
}

TEST(defence_battle, the_wave_attacks_only_after_its_minute_and_then_fights_every_minute_of_the_pass) {
    defence_fixture f;
    f.wave("North", 100, E);
    // The wave's minute is E itself, and a pass at that very minute does not fight yet.
    f.pass(E, 5);
    EXPECT_EQ(f.store.getInt("titancount"), 100);
    EXPECT_TRUE(f.random.asked.empty());
    // The attack minute lies inside this pass's span; all of it is fought.
    f.pass(E + 5, 5);
    EXPECT_EQ(f.store.getInt("titancount"), 95);
}

TEST(defence_battle, no_wave_is_fought_when_not_at_war_or_from_an_unknown_direction) {
    defence_fixture f;
    f.wave("north", 100);  // not one of the four names
    f.pass(E, 5);
    f.wave("North", 100);
    f.store.setInt("atwar", 0);
    f.pass(E, 5);
    EXPECT_EQ(f.store.getInt("titancount"), 100);
    EXPECT_TRUE(f.random.asked.empty());
}

TEST(defence_battle, a_wall_battle_costs_five_titans_a_minute_and_no_technology_helps) {
    defence_fixture f;
    f.wave("North", 100);
    f.store.setInt("stationaryguardnorth", 0);
    f.store.setInt("wallnorth", 3);
    for (const char* flag : {"ultrahardsteel", "capturesquads", "executionerfromhell", "honorablespiritboost"}) {
        f.store.setInt(std::string(flag), 1);
    }
    // The wall falls after three of the ten minutes, so 15 titans are lost and not 50.
    f.pass(E, 10);
    EXPECT_EQ(f.store.getInt("wallnorth"), 0);
    EXPECT_EQ(f.store.getInt("titancount"), 85);
    EXPECT_EQ(f.store.getInt("totaltitanskilled"), 0);
    EXPECT_TRUE(f.random.asked.empty());
    EXPECT_EQ(f.store.getString("wall"), "outer");  // the breach waits for the next pass
    // Three draws and no prize draw before them, since a breach is not a beaten wave.
    f.random.queue({200, 400, 4});
    f.pass(E + 1, 1);
    EXPECT_EQ(f.store.getString("wall"), "middle");
    EXPECT_EQ(f.store.getInt("wallnorth"), 100);
    EXPECT_EQ(f.store.getInt("titancount"), 200);
    EXPECT_EQ(f.store.getString("titanlocation"), "West");
}

TEST(defence_battle, guards_arriving_in_the_pass_fight_before_the_wall_does) {
    testing::tick_fixture f;
    const std::int32_t T = testing::tick_fixture::start;
    f.store.setInt("atwar", 1);
    f.store.setString("titanlocation", "North");
    f.store.setInt("titancount", 50);
    f.store.setInt("titanwhenattack", T);
    f.store.setInt("stationaryguardnorth", 0);
    f.store.setInt("wallnorth", 100);
    // The ten guards on the move are due at T, so this pass has to bring them in first. They lose
    // 2 and kill one titan; a wall fighting alone would end at 99, with 45 titans left.
    f.store.setString("northmove", "10");
    f.store.setString("northmovetime", std::to_string(T));
    f.world.random.queue(2);
    f.at(T + 1);
    EXPECT_EQ(f.store.getInt("stationaryguardnorth"), 8);
    EXPECT_EQ(f.store.getInt("titancount"), 49);
    EXPECT_EQ(f.store.getInt("wallnorth"), 100);
}

struct ring_case {
    const char* from;
    const char* to;
};

class breaches : public ::testing::TestWithParam<ring_case> {};

TEST_P(breaches, fall_back_to_the_next_ring_with_fresh_walls_and_a_new_wave) {
    const ring_case& c = GetParam();
    defence_fixture f;
    f.store.setString("wall", c.from);
    f.wave("South", 40);
    f.store.setInt("stationaryguardsouth", 0);
    f.store.setInt("wallsouth", 0);
    f.store.setInt("wallnorth", 30);
    f.store.setInt("stationaryguard", 77);
    f.store.setString("eastmove", "5");
    // Due long after this pass, so the move must still be waiting afterwards.
    f.store.setString("eastmovetime", std::to_string(E + 100));
    f.store.setInt("day", 3);
    f.random.queue({150, 360, 2});
    f.pass(E, 3);
    EXPECT_EQ(f.store.getString("wall"), c.to);
    // The north wall, at 30 but not fallen, must come back to 100 along with the breached south
    // one.
    for (const char* w : {"wallnorth", "walleast", "wallsouth", "wallwest"})
        EXPECT_EQ(f.store.getInt(std::string(w)), 100);
    // 150 for each of the 3 days; the 40 of the old wave are replaced, not added.
    EXPECT_EQ(f.store.getInt("titancount"), 450);
    EXPECT_EQ(f.store.getString("titanlocation"), "East");
    EXPECT_EQ(f.store.getInt("titanwhenattack"), E + 360);
    EXPECT_EQ(f.store.getInt("atwar"), 1);
    // Guards elsewhere, on the way and in reserve stay where they are.
    EXPECT_EQ(f.store.getInt("stationaryguardnorth"), 250);
    EXPECT_EQ(f.store.getInt("stationaryguard"), 77);
    EXPECT_EQ(f.store.getString("eastmove"), "5");
}

INSTANTIATE_TEST_SUITE_P(defence_battle, breaches,
                         ::testing::Values(ring_case{"outer", "middle"}, ring_case{"middle", "inner"}),
                         [](const auto& p) { return std::string(p.param.from); });

TEST(defence_battle, a_breached_inner_ring_makes_no_new_wave) {
    defence_fixture f;
    f.store.setString("wall", "inner");
    f.wave("South", 40);
    f.store.setInt("stationaryguardsouth", 0);
    f.store.setInt("wallsouth", 0);
    // There is no ring left to fall back to, so the pass neither fights nor draws and the state
    // stays as it was.
    f.pass(E, 3);
    EXPECT_EQ(f.store.getString("wall"), "inner");
    EXPECT_EQ(f.store.getInt("titancount"), 40);
    EXPECT_EQ(f.store.getInt("wallsouth"), 0);
    EXPECT_TRUE(f.random.asked.empty());
    EXPECT_TRUE(f.world.notifications.sent_notifications().empty());
}

// One beaten wave. From day 2 a draw below 20 wins, and an empty toast means no prize.
struct prize_case {
    std::int32_t day;
    std::int32_t draw;
    std::int32_t prism_before;
    std::int32_t prism_after;
    const char* toast;
};

class beaten_waves : public ::testing::TestWithParam<prize_case> {};

TEST_P(beaten_waves, pay_day_times_five_prisms_one_time_in_five_from_day_two) {
    const prize_case& c = GetParam();
    defence_fixture f;
    f.store.setInt("day", c.day);
    f.store.setInt("prism", c.prism_before);
    // A wave can end below zero, so a negative count has to be taken for beaten as well.
    f.wave("West", -3);
    f.random.queue({c.draw, 150, 500, 4});
    f.pass(E, 1);
    EXPECT_EQ(f.store.getInt("prism"), c.prism_after);
    EXPECT_EQ(f.toast_text(), c.toast);
    if (Toast::Instance(f.host)->isToasting()) {
        EXPECT_EQ(Toast::Instance(f.host)->duration(), 1.0f);
    }
    // The prize draw is made on day 1 too, although it pays nothing there; leaving it out would
    // shift the three draws of the new wave.
    EXPECT_THAT(f.random.asked, ElementsAre(range{1, 99}, range{150, 249}, range{360, 959}, range{1, 4}));
    EXPECT_EQ(f.store.getString("titanlocation"), "West");
    EXPECT_EQ(f.store.getInt("atwar"), 1);
}

// On day 7 the prize is 35, so 5 prisms become 40. The stored prisms stop at the 32-bit limit, but
// the toast names the full prize, 2147483647 times 5, so that product has to be worked out in a
// wider type.
INSTANTIATE_TEST_SUITE_P(defence_battle, beaten_waves,
                         ::testing::Values(prize_case{1, 1, 0, 0, ""}, prize_case{2, 19, 0, 10, "You found 10 prisms!"},
                                           prize_case{2, 20, 0, 0, ""}, prize_case{7, 1, 5, 40, "You found 35 prisms!"},
                                           prize_case{2, 3, int_max - 3, int_max, "You found 10 prisms!"},
                                           prize_case{int_max, 1, 0, int_max, "You found 10737418235 prisms!"}));

TEST(defence_battle, a_new_wave_brings_150_to_249_titans_a_day_and_warns_ten_minutes_before) {
    defence_fixture f;
    f.store.setInt("day", 4);
    // Three draws for each wave: titans a day, minutes and direction. On day 4, 150 gives 600
    // titans and 249 gives 996.
    f.random.queue({150, 360, 1, 249, 959, 3});
    newwave(f.g);
    EXPECT_EQ(f.store.getInt("titancount"), 600);
    EXPECT_EQ(f.store.getInt("titanwhenattack"), E + 360);
    EXPECT_EQ(f.store.getString("titanlocation"), "North");
    newwave(f.g);
    EXPECT_EQ(f.store.getInt("titancount"), 996);
    EXPECT_EQ(f.store.getInt("titanwhenattack"), E + 959);
    EXPECT_EQ(f.store.getString("titanlocation"), "South");
    // The second wave has overwritten the first one's keys by now, yet both notifications must
    // come out of the commit.
    f.commit();

    const auto& sent = f.world.notifications.sent_notifications();
    ASSERT_EQ(sent.size(), 2U);
    const auto& n = sent[0].notification;
    EXPECT_EQ(n.title, "Titan Wave incoming");
    EXPECT_EQ(n.text, "Scouting towers have detected a horde of titans incoming, time to prepare defences!");
    EXPECT_EQ(n.small_icon, "small");
    EXPECT_EQ(n.large_icon, "large");
    EXPECT_EQ(n.channel_id, "channel_id");
    // The attack is 360 minutes off, so the warning is due after 350, turned into seconds.
    EXPECT_EQ(n.fire_time, f.world.clock.unix_seconds() + 350 * 60);
    EXPECT_EQ(sent[1].notification.fire_time, f.world.clock.unix_seconds() + 949 * 60);
    // The channel is registered again before every send.
    const auto& channels = f.world.notifications.channels();
    ASSERT_EQ(channels.size(), 2U);
    EXPECT_EQ(channels[1].id, "channel_id");
    EXPECT_EQ(channels[1].importance, 4);
}

TEST(defence_battle, a_new_wave_on_a_late_day_or_at_a_late_minute_stops_at_the_32_bit_limit) {
    defence_fixture f;
    f.store.setInt("day", int_max / 100);
    f.store.setInt("epochminutes", int_max - 100);
    // 249 times 21474836 is 5347234164, and the attack minute would pass the limit by 859, so both
    // results must be cut off before they reach 32 bits.
    f.random.queue({249, 959, 2});
    newwave(f.g);
    EXPECT_EQ(f.store.getInt("titancount"), int_max);
    EXPECT_EQ(f.store.getInt("titanwhenattack"), int_max);
}

TEST(defence_battle, the_first_wave_is_twenty_titans_a_few_minutes_away_announced_at_once) {
    defence_fixture f;
    f.store.setInt("preparetitans", 1);
    // The minutes until the attack are drawn first and then the direction, where 3 is South; the
    // 20 titans are not drawn.
    f.random.queue({4, 3});
    firstwave(f.g);
    EXPECT_EQ(f.store.getInt("titancount"), 20);
    EXPECT_EQ(f.store.getInt("titanwhenattack"), E + 4);
    EXPECT_EQ(f.store.getString("titanlocation"), "South");
    EXPECT_EQ(f.store.getInt("atwar"), 1);
    EXPECT_EQ(f.store.getInt("preparetitans"), 0);
    f.commit();
    const auto& sent = f.world.notifications.sent_notifications();
    ASSERT_EQ(sent.size(), 1U);
    // Due at once: with at most 5 minutes to go, a warning ten minutes ahead would lie in the
    // past.
    EXPECT_EQ(sent[0].notification.fire_time, f.world.clock.unix_seconds());
    EXPECT_EQ(sent[0].notification.title, "Titan Wave incoming");
    EXPECT_THAT(f.random.asked, ElementsAre(range{3, 5}, range{1, 4}));

    // Only once: afterwards the flag is down and nothing happens.
    f.store.setInt("titancount", 7);
    // The first call set preparetitans to 0, and that alone holds this one back, so the 7 written
    // just above must survive.
    firstwave(f.g);
    f.commit();
    EXPECT_EQ(f.store.getInt("titancount"), 7);
    EXPECT_EQ(f.random.asked.size(), 2U);
    EXPECT_EQ(sent.size(), 1U);
}

}  // namespace
}  // namespace durnhollow
