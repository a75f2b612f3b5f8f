/*
 * Follows researches through time: a test pays for one, moves the clock and checks at which minute
 * its flag in the store turns to 1. A research uses three keys, its own name for done, the name
 * with `research` for started, and the name with `researchtime` for the minute it ends. Where a
 * press must be refused, a snapshot taken before it is compared with one taken after.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/game/technology_game.h"

namespace durnhollow {
namespace {

using testing::technology_game;
constexpr std::int32_t T = technology_game::start;

TEST(research_progress, the_tick_completes_a_research_at_its_minute_and_keeps_the_started_flag) {
    technology_game t;
    statestore& s = t.store();
    s.setInt("steel", 10000);
    t.research("gascylinders");
    // The end is inclusive: not done at minute 719, done at 720.
    t.at_minute(T + 719);
    EXPECT_EQ(s.getInt("gascylinders"), 0);
    t.at_minute(T + 720);
    EXPECT_EQ(s.getInt("gascylinders"), 1);
    EXPECT_EQ(s.getInt("gascylindersresearch"), 1);
}

TEST(research_progress, a_long_absence_completes_every_research_that_fell_due) {
    technology_game t;
    statestore& s = t.store();
    s.setInt("steel", 10000);
    s.setInt("wood", 20000);
    t.research("gascylinders");    // 720 minutes
    t.research("scoutingtowers");  // 720 minutes
    // The first two researches used up 10000 steel and 20000 wood, so both are filled up again for
    // the third.
    s.setInt("steel", 20000);
    s.setInt("wood", 20000);
    t.research("recruitmentcamp");  // 1440 minutes
    // One jump passes the two ends at 720 but not the one at 1440.
    t.at_minute(T + 1000);
    EXPECT_EQ(s.getInt("gascylinders"), 1);
    EXPECT_EQ(s.getInt("scoutingtowers"), 1);
    EXPECT_EQ(s.getInt("recruitmentcamp"), 0);
}

TEST(research_progress, a_research_under_way_or_done_is_refused_silently) {
    technology_game t;
    statestore& s = t.store();
    // Twice the price, so the second press is not refused for lack of prism.
    s.setInt("prism", 400);
    t.research("capturesquads");
    t.at_minute(T + 100);
    // The second press neither pays again nor moves the end back.
    auto before = t.snapshot();
    t.research("capturesquads");
    EXPECT_EQ(t.snapshot(), before);
    EXPECT_EQ(s.getInt("prism"), 200);
    // Counted from the first press; a restart at minute 100 would give T + 820.
    EXPECT_EQ(s.getInt("capturesquadsresearchtime"), T + 720);
    EXPECT_EQ(t.notifications().size(), 1U);
    EXPECT_EQ(t.widget("toastText").text(), "");

    t.at_minute(T + 720);
    ASSERT_EQ(s.getInt("capturesquads"), 1);
    // The 200 prism left would still pay for it, so here the refusal comes from the research being
    // done.
    before = t.snapshot();
    t.research("capturesquads");
    EXPECT_EQ(t.snapshot(), before);
    EXPECT_EQ(t.notifications().size(), 1U);
}

TEST(research_progress, a_technology_granted_directly_cannot_be_bought_and_stays_done) {
    technology_game t;
    statestore& s = t.store();
    s.setInt("food", 10000);
    s.setInt("expedition", 3);
    t.research("cavalry");
    ASSERT_EQ(s.getInt("food"), 0);
    // An event grants it while it is under research.
    s.setInt("cavalry", 1);
    // A tick before the research is due must not put the granted flag back to 0.
    t.at_minute(T + 10);
    EXPECT_EQ(s.getInt("cavalry"), 1);
    t.at_minute(T + 720);
    EXPECT_EQ(s.getInt("cavalry"), 1);
    t.at_minute(T + 2000);
    EXPECT_EQ(s.getInt("cavalry"), 1);

    // A decree grants one never started: it cannot be paid for afterwards.
    s.setInt("steel", 30000);
    s.setInt("wood", 30000);
    s.setInt("wallmountedartillery", 1);
    const auto before = t.snapshot();
    t.research("wallmountedartillery");
    EXPECT_EQ(t.snapshot(), before);
}

TEST(research_progress, a_second_formation_can_start_while_the_first_runs_and_both_complete) {
    technology_game t;
    statestore& s = t.store();
    s.setInt("expedition", 10);
    s.setInt("cavalry", 1);
    // Enough for both formations at 50000 each.
    s.setInt("food", 100000);
    t.research("form1");
    t.at_minute(T + 30);
    // Read after the 30 minutes, so that the difference below is the price alone.
    const std::int32_t food = s.getInt("food");
    t.research("form2");
    EXPECT_EQ(s.getInt("food"), food - 50000);
    t.at_minute(T + 1440);
    EXPECT_EQ(s.getInt("form1"), 1);
    EXPECT_EQ(s.getInt("form2"), 0);
    // The second started 30 minutes later, so it ends at 30 + 1440 = 1470.
    t.at_minute(T + 1470);
    EXPECT_EQ(s.getInt("form2"), 1);
}

}  // namespace
}  // namespace durnhollow
