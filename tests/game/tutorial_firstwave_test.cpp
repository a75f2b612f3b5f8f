/*
 * Plays the tutorial from stage 2, where the first titan wave is launched, and checks the wave,
 * the white flash and the message after it. The starting values go into the store before the
 * screen opens, then the script runs on game time and the tests read its effects at known moments.
 * Launching the wave clears preparetitans, which keeps a second copy of the script from launching
 * another. The flash has no such guard, so two copies both work on the one overlay. The last test
 * skips the tutorial from stage 5 instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/tutorial_game.h"
#include "ui/Music.h"

namespace durnhollow {
namespace {

using testing::tutorial_game;

// One and a half frames, or 0.025 seconds: room for an event to land a frame off, yet well below
// the 0.1 seconds between two steps of the fade.
constexpr double frame_slack = 1.5 / 60.0;

// The main screen at stage 2, where the titans appear: the stage's entry
// waits 3 seconds, step 11 half a second more, then step 12 launches the wave.
void at_stage_two(tutorial_game& t) {
    t.store().setInt("day", 1);
    t.store().setInt("tutorialstep", 2);
    t.store().setInt("preparetitans", 1);
}

TEST(tutorial_firstwave, step_12_launches_the_first_wave_with_its_notification) {
    struct row {
        std::int32_t delay_drawn;
        std::int32_t direction_drawn;
        const char* location;
    };
    for (const row r : {row{3, 1, "North"}, row{5, 4, "West"}, row{4, 2, "East"}}) {
        tutorial_game t;
        at_stage_two(t);
        t.open("SampleScene 1");
        // Stops 0.1 seconds short of the launch at 3.5, so the draws queued next are there in time
        // and are not used up by anything earlier. The run of 0.2 then passes the launch.
        t.run(3.4);
        ASSERT_EQ(t.store().getInt("preparetitans"), 1);
        // The order of the two draws counts: the delay in minutes is taken first, then the
        // direction, where 1 is North, 2 is East and 4 is West.
        t.game.world.random.queue(r.delay_drawn);
        t.game.world.random.queue(r.direction_drawn);
        t.run(0.2);
        statestore& s = t.store();
        EXPECT_EQ(s.getInt("titancount"), 20);
        EXPECT_EQ(s.getInt("titanwhenattack"), tutorial_game::minute + r.delay_drawn);
        EXPECT_EQ(s.getString("titanlocation"), r.location);
        EXPECT_EQ(s.getInt("atwar"), 1);
        EXPECT_EQ(s.getInt("preparetitans"), 0);
        EXPECT_TRUE(t.game.world.random.take_error().empty());

        const auto& sent = t.game.world.notifications.sent_notifications();
        ASSERT_EQ(sent.size(), 1U);
        const platform::local_notification& n = sent[0].notification;
        EXPECT_EQ(n.title, "Titan Wave incoming");
        EXPECT_EQ(n.text, "Scouting towers have detected a horde of titans incoming, time to prepare defences!");
        EXPECT_EQ(n.fire_time, sent[0].sent_at);  // now
        EXPECT_EQ(n.small_icon, "small");
        EXPECT_EQ(n.large_icon, "large");
        EXPECT_EQ(n.channel_id, "channel_id");
        ASSERT_FALSE(t.game.world.notifications.channels().empty());
        EXPECT_EQ(t.game.world.notifications.channels().back().name, "Default Channel");
    }
}

TEST(tutorial_firstwave, without_a_wave_to_prepare_there_is_none_but_the_flash_and_music_still_come) {
    tutorial_game t;
    at_stage_two(t);
    t.store().setInt("preparetitans", 0);
    t.open("SampleScene 1");
    t.run(3.6);
    EXPECT_EQ(t.store().getInt("atwar"), 0);
    // Stronger than reading 0: the key was not written at all.
    EXPECT_FALSE(t.store().find("titancount").has_value());
    EXPECT_TRUE(t.game.world.notifications.sent_notifications().empty());
    // The fade has barely begun at 3.6 seconds: it starts from 0.98 at 3.5 and loses 0.02 each
    // tenth.
    EXPECT_GT(t.widget("whiteImage").alpha(), 0.9f);
    EXPECT_TRUE(t.playing("Music2"));
}

// Every change of the overlay's alpha, with the moment it came.
struct fade_record {
    std::vector<std::pair<double, float>> changes;
    // Runs frame by frame, since a longer step would merge several changes into one. Changes
    // within one frame still count as one, and the value found at the start is not recorded.
    void follow(tutorial_game& t, double seconds) {
        float last = t.widget("whiteImage").alpha();
        for (long i = std::lround(seconds * 60); i > 0; --i) {
            t.run(1.0 / 60);
            const float now = t.widget("whiteImage").alpha();
            if (now != last) changes.emplace_back(t.seconds_on_screen(), now);
            last = now;
        }
    }
};

TEST(tutorial_firstwave, the_flash_fades_in_49_steps_and_the_titans_are_announced_2_seconds_later) {
    tutorial_game t;
    at_stage_two(t);
    t.open("SampleScene 1");
    EXPECT_EQ(t.widget("whiteImage").alpha(), 0.0f);
    fade_record fade;
    fade.follow(t, 10.5);

    // Opaque and one step down in the same frame, then a step each tenth.
    ASSERT_EQ(fade.changes.size(), 49U);
    for (std::size_t i = 0; i < fade.changes.size(); ++i) {
        EXPECT_NEAR(fade.changes[i].first, 3.5 + 0.1 * static_cast<double>(i), frame_slack) << i;
        EXPECT_NEAR(fade.changes[i].second, 0.98f - 0.02f * static_cast<float>(i), 1e-4f) << i;
    }
    // The last of the 49 steps comes at 3.5 + 4.8 = 8.3 seconds and ends at 0.98 - 48 * 0.02 =
    // 0.02, so the overlay does not become fully clear.
    EXPECT_NEAR(t.widget("whiteImage").alpha(), 0.02f, 1e-4f);
    const auto colour = t.widget("whiteImage").tint();
    EXPECT_EQ(colour.r, 1.0f);
    EXPECT_EQ(colour.g, 1.0f);
    EXPECT_EQ(colour.b, 1.0f);
    ASSERT_EQ(t.toasts.size(), 1U);
    EXPECT_EQ(t.toasts[0].text, "Titans are coming in!");
    // The 49 waits of 0.1 seconds take 4.9, and 2 more follow. That makes 10.4, just inside the
    // 10.5 seconds followed above.
    EXPECT_NEAR(t.toasts[0].at, 3.5 + 4.9 + 2, frame_slack);
}

// With the clock never fetched, the opening starts two copies of the script.
TEST(tutorial_firstwave, two_copies_launch_one_wave_and_fade_the_flash_twice_as_fast) {
    // The false leaves firstbootwithinternet unset, which is what brings the second copy.
    tutorial_game t("eng", false);
    at_stage_two(t);
    t.open("SampleScene 1");
    fade_record fade;
    fade.follow(t, 10.5);

    // The second copy launched nothing.
    EXPECT_EQ(t.game.world.notifications.sent_notifications().size(), 1U);
    EXPECT_EQ(t.store().getInt("preparetitans"), 0);
    // Both make it opaque and each takes 0.02 a tenth: clear after about
    // 2.5 seconds, and further below 0 from then on.
    ASSERT_FALSE(fade.changes.empty());
    EXPECT_NEAR(fade.changes.front().second, 0.98f, 1e-4f);
    // Stays at -1 when the alpha does not reach 0, so the comparison below then fails.
    double cleared = -1;
    for (const auto& [at, alpha] : fade.changes) {
        if (alpha <= 0.0f) {
            cleared = at;
            break;
        }
    }
    // The first frame leaves 0.98, then each tenth takes 0.04: after 24 tenths 0.02 is left, and
    // the 25th goes below 0.
    EXPECT_NEAR(cleared, 3.5 + 2.5, frame_slack);
    // Together the copies take 98 steps of 0.02, but the first is undone when the second copy
    // makes the overlay opaque again, hence the 0.02 added back. The result is -0.94.
    EXPECT_NEAR(t.widget("whiteImage").alpha(), 1.0f - 2 * 49 * 0.02f + 0.02f, 1e-3f);
    // Both still wait their full fade: one message, at the same moment.
    ASSERT_EQ(t.toasts.size(), 1U);
    EXPECT_EQ(t.toasts[0].text, "Titans are coming in!");
    EXPECT_NEAR(t.toasts[0].at, 3.5 + 4.9 + 2, frame_slack);
    t.run(4.5);
    EXPECT_TRUE(t.widget("armyforboot").interactable());
    EXPECT_TRUE(t.widget("arrow2").visible());
}

TEST(tutorial_firstwave, skipping_at_stage_5_ends_the_tutorial_at_once) {
    tutorial_game t;
    t.store().setInt("day", 1);
    t.store().setInt("tutorialstep", 5);
    t.open("SampleScene 1");
    t.run(4);
    ASSERT_EQ(t.toasts.size(), 0U);
    for (const char* tag : {"Music", "Music2", "Music3"}) {
        ASSERT_NE(t.music(tag), nullptr) << tag;
        // All three players are started by hand, so finding them silent afterwards shows that the
        // skip stopped them.
        t.music(tag)->PlayMusic();
    }
    t.press("skip");
    // Skipping leaves 999, where playing the script to its end leaves 9. The firstboot and
    // shownotif flags end up the same either way.
    EXPECT_EQ(t.store().getInt("tutorialstep"), 999);
    EXPECT_EQ(t.store().getInt("firstboot"), 1);
    EXPECT_EQ(t.store().getInt("shownotif"), 1);
    EXPECT_EQ(t.screen(), "SampleScene 1");
    for (const char* tag : {"Music", "Music2", "Music3"}) EXPECT_FALSE(t.playing(tag)) << tag;
    // Two more minutes, so that a step still waiting when the skip came would have time to show
    // its message.
    t.run(120);
    EXPECT_TRUE(t.toasts.empty());
    for (const char* tab : {"economyforboot", "armyforboot", "politicsforboot", "technologyforboot"}) {
        EXPECT_TRUE(t.widget(tab).interactable()) << tab;
    }
}

}  // namespace
}  // namespace durnhollow
