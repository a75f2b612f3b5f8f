#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "defence/defencetable.h"
#include "defence/wipe_game.h"
#include "feedback/Toast.h"
#include "state/keyschema.h"
#include "tests/game/defence_fixture.h"
#include "tests/game/headless_game.h"

namespace durnhollow {
namespace {

using ::testing::UnorderedElementsAreArray;
constexpr std::int32_t T = 29'000'000;
constexpr long frames_a_second = 60;

const char* perished(int day) {
    static std::string text;
    text = "Humanity has perished, you survived for " + std::to_string(day) + " days";
    return text.c_str();
}

std::string shown(const testing::headless_game& game) {
    const Toast* t = game.toast();
    return t != nullptr && t->isToasting() ? t->text() : std::string();
}

// The main screen of a game in progress on day `day`, its inner ring breached
// in the south; the breach is found by the first full pass after `breach`.
struct breached_game {
    explicit breached_game(std::int32_t day) {
        game.online(T);
        game.store().setString("lang", "fr");  // chosen, or the tutorial sends the player to choose
        game.open("SampleScene 1");
        game.run(2);
        breach(T, day);
    }

    // The game at `minute`, on day `day`, its inner ring breached in the south.
    void breach(std::int32_t minute, std::int32_t day) {
        statestore& s = game.store();
        s.setInt("startepoch", minute + 1 - (day - 1) * 1440);
        s.setInt("lastepochminutes", minute);  // its clock running
        s.setString("wall", "inner");
        s.setInt("atwar", 1);
        s.setString("titanlocation", "South");
        s.setInt("titancount", 40);
        s.setInt("titanwhenattack", minute);
        s.setInt("stationaryguardsouth", 0);
        s.setInt("wallsouth", 0);
        s.setInt("prism", 120);
        s.setInt("age", 2);
        s.setInt("capturesquads", 1);
        s.setInt("vme", 1);
        s.setInt("achievement2", 0);
        s.setInt("achievement3", 1);
        s.setString("lang", "fr");
        s.setInt("firstboot", 1);
        // Past the tutorial: opened again, the screen plays none of it.
        s.setInt("tutorialstep", 9);
        game.open("SampleScene 1");
        game.log();
    }

    // Lets the clock reach `minute` and runs frames until `text` is shown;
    // false when it does not come within three seconds.
    bool until_shown(std::int32_t minute, const std::string& text) {
        game.online(minute);
        for (long i = 0; i < 3 * frames_a_second; ++i) {
            game.frames(1);
            if (shown(game) == text) return true;
        }
        return false;
    }

    long screens_opened() {
        const auto lines = game.log();
        return std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("KROOK", 0) == 0; });
    }

    testing::headless_game game;
};

TEST(defence_gameover, the_inner_ring_falling_on_day_7_tells_the_player_then_starts_a_new_game) {
    breached_game b(7);
    ASSERT_TRUE(b.until_shown(T + 1, perished(7)));
    EXPECT_EQ(b.game.toast()->duration(), 5.0f);
    EXPECT_TRUE(b.game.world.notifications.sent_notifications().empty());  // no new wave

    b.game.frames(6 * frames_a_second - 1);
    EXPECT_EQ(shown(b.game), "");  // the first message lasted 5 seconds
    b.game.frames(1);
    EXPECT_EQ(shown(b.game), "Humanity will now be reset ");
    EXPECT_EQ(b.game.toast()->duration(), 4.0f);

    b.game.frames(5 * frames_a_second - 1);
    EXPECT_EQ(b.game.store().getString("wall"), "inner");
    EXPECT_EQ(b.screens_opened(), 0);
    b.game.frames(2);
    EXPECT_EQ(b.screens_opened(), 1);

    statestore& s = b.game.store();
    EXPECT_EQ(s.getInt("prism"), 120);
    EXPECT_EQ(s.getInt("age"), 2);
    EXPECT_EQ(s.getInt("capturesquads"), 1);
    EXPECT_EQ(s.getInt("achievement3"), 1);
    EXPECT_FALSE(s.find("achievement2").has_value());
    EXPECT_EQ(s.find("vme"), platform::stored_value(0));  // from the new-game set-up
    EXPECT_EQ(s.getString("wall"), "outer");
    EXPECT_EQ(s.getInt("wallsouth"), 100);
    EXPECT_EQ(s.getInt("stationaryguardsouth"), 250);
    EXPECT_EQ(s.getInt("day"), 1);
    EXPECT_EQ(s.getInt("preparetitans"), 1);
    EXPECT_FALSE(s.find("atwar").has_value());
    EXPECT_FALSE(s.find("titancount").has_value());
    EXPECT_FALSE(s.find("lang").has_value());
    EXPECT_FALSE(s.find("firstboot").has_value());
    EXPECT_EQ(s.take_key_faults(), std::vector<std::string>{});

    // A new game has no wave until the tutorial makes one.
    b.game.online(T + 30);
    b.game.run(3);
    EXPECT_TRUE(b.game.world.notifications.sent_notifications().empty());
    EXPECT_EQ(s.getInt("totaltitanskilled"), 0);
}

TEST(defence_gameover, leaving_the_screen_ends_the_messages_without_a_wipe_and_the_next_pass_starts_them_again) {
    breached_game b(3);
    ASSERT_TRUE(b.until_shown(T + 1, perished(3)));
    b.game.run(3);
    b.game.open("SampleScene 1");
    b.game.run(10);
    EXPECT_EQ(b.game.store().getString("wall"), "inner");
    EXPECT_EQ(b.game.store().getInt("prism"), 120);
    EXPECT_EQ(b.screens_opened(), 1);  // only the one asked for

    ASSERT_TRUE(b.until_shown(T + 2, perished(3)));
    b.game.run(11.1);
    EXPECT_EQ(b.game.store().getString("wall"), "outer");
    EXPECT_EQ(b.screens_opened(), 1);
}

TEST(defence_gameover, a_second_copy_replaces_the_message_and_the_first_to_finish_ends_both) {
    breached_game b(7);
    ASSERT_TRUE(b.until_shown(T + 1, perished(7)));
    b.game.run(2);
    // The next minute's pass finds the breach again, now on day 8.
    b.game.store().setInt("startepoch", T + 2 - 7 * 1440);
    ASSERT_TRUE(b.until_shown(T + 2, perished(8)));

    ASSERT_TRUE(b.until_shown(T + 2, "Humanity will now be reset "));  // the first copy's
    b.game.run(2.5);
    EXPECT_EQ(shown(b.game), "Humanity will now be reset ");  // the second copy's, shown anew
    EXPECT_EQ(b.game.store().getString("wall"), "inner");

    b.game.run(3);  // the first copy has wiped and the main screen is open again
    EXPECT_EQ(b.game.store().getString("wall"), "outer");
    EXPECT_EQ(b.screens_opened(), 1);
    b.game.store().setInt("population", 5);
    b.game.run(10);
    EXPECT_EQ(b.game.store().getInt("population"), 5);
    EXPECT_EQ(b.screens_opened(), 0);
    EXPECT_EQ(shown(b.game), "");
}

TEST(defence_gameover, the_journal_hears_of_the_fall_once_however_often_the_breach_is_found_again) {
    breached_game b(7);
    ASSERT_TRUE(b.until_shown(T + 1, perished(7)));
    // The next minute's pass finds the breach again, and so does the first
    // pass on another screen when the player leaves this one.
    b.game.online(T + 2);
    b.game.run(1.5);
    b.game.open("SampleScene 1");
    ASSERT_TRUE(b.until_shown(T + 3, perished(7)));

    std::vector<std::int32_t> falls;
    for (const journal_event& e : b.game.runtime->events().events())
        if (e.kind == journal_kind::gameover) falls.push_back(e.minute);
    EXPECT_EQ(falls, std::vector<std::int32_t>{T + 1});

    // The next run's fall is its own.
    b.game.run(11.1);
    ASSERT_EQ(b.game.store().getString("wall"), "outer");
    b.breach(T + 3, 2);
    ASSERT_TRUE(b.until_shown(T + 4, perished(2)));
    falls.clear();
    for (const journal_event& e : b.game.runtime->events().events())
        if (e.kind == journal_kind::gameover) falls.push_back(e.minute);
    EXPECT_EQ(falls, (std::vector<std::int32_t>{T + 1, T + 4}));
}

struct wipe_case {
    const char* name;
    std::vector<std::pair<const char*, std::int32_t>> before;
    std::vector<std::pair<std::string, std::int32_t>> after;
};

class wipes : public ::testing::TestWithParam<wipe_case> {};

TEST_P(wipes, keep_the_prisms_the_age_and_the_flags_that_were_1_and_nothing_else) {
    const wipe_case& c = GetParam();
    testing::defence_fixture f;
    f.store.setString("titanlocation", "North");
    f.store.setString("lang", "eng");
    f.store.setInt("atwar", 1);
    f.store.setInt("lastepochminutes", T);
    for (const auto& [key, value] : c.before) f.store.setInt(std::string(key), value);
    wipe_game(f.g);
    std::vector<std::pair<std::string, std::int32_t>> kept;
    for (const auto& key : f.store.sorted_keys()) kept.emplace_back(key, f.store.getInt(key));
    EXPECT_THAT(kept, UnorderedElementsAreArray(c.after));
}

INSTANTIATE_TEST_SUITE_P(
    defence_gameover, wipes,
    ::testing::Values(wipe_case{"carried_over",
                                {{"prism", 120}, {"age", 2}, {"capturesquads", 1}, {"vme", 1}},
                                {{"prism", 120}, {"age", 2}, {"capturesquads", 1}}},
                      wipe_case{"nothing_to_carry_still_writes_prism_and_age", {}, {{"prism", 0}, {"age", 1}}},
                      wipe_case{"flags_only_when_1",
                                {{"achievement2", 0},
                                 {"achievement4", 1},
                                 {"christmasmap2020", 1},
                                 {"deathsquads", 2},
                                 {"executionerfromhell", 1},
                                 {"achievement1", 1},
                                 {"achievement3", 1}},
                                {{"prism", 0},
                                 {"age", 1},
                                 {"achievement4", 1},
                                 {"christmasmap2020", 1},
                                 {"executionerfromhell", 1},
                                 {"achievement1", 1},
                                 {"achievement3", 1}}},
                      wipe_case{"an_age_of_0_is_kept_as_0", {{"age", 0}, {"prism", -4}}, {{"prism", -4}, {"age", 0}}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(defence_gameover, the_carried_over_flags_are_the_keys_the_key_table_marks_as_kept) {
    std::vector<std::string> table;
    for (const key_info& k : key_schema()) {
        if (k.kept && k.name != "prism" && k.name != "age") table.emplace_back(k.name);
    }
    std::vector<std::string> carried;
    for (const store_key& k : kept_flags) carried.emplace_back(k.name());
    EXPECT_THAT(carried, UnorderedElementsAreArray(table));
}

}  // namespace
}  // namespace durnhollow
