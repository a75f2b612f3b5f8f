/*
 * Runs the random player over a few fixed seeds, demanding that no check fails and that the
 * recording replays with result 0. The other two tests turn to random_player::check itself: they
 * lead a script_driver line by line into a known state and compare the exact text that check
 * returns, where an empty string means that nothing is wrong. In both, the driver has to start
 * before its game is used, and finish() comes last.
 */
#include "tests/random/random_player.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <vector>

#include "app/driver/script_driver.h"
#include "tests/unit/temp_folder.h"

namespace {

// A bounded run of one fixed seed; its recording must replay identical. A
// failing seed leaves its recording and its script beside the test for
// anyone to play again.
class random_player_seed : public testing::TestWithParam<std::uint32_t> {};

TEST_P(random_player_seed, every_check_holds_after_every_action_and_the_run_replays_identical) {
    const std::filesystem::path folder = std::filesystem::current_path() / "random-player";
    std::filesystem::create_directories(folder);
    constexpr int actions = 1500;
    durnhollow::random_player player(
        {.seed = GetParam(), .folder = folder, .name = "seed-" + std::to_string(GetParam())});
    // step() returns false at a fault, so a failing run stops short of 1500 actions. The count is
    // asked first, so no further step is taken once it is reached.
    while (player.actions() < actions && player.step()) {
    }
    // This ends the recording, so it has to come before replay reads the file.
    player.finish();
    EXPECT_EQ(player.fault(), "") << "replay with: durnhollow-driver --replay " << player.recording().string()
                                  << "\nthe lines played: " << player.script().string();
    std::ostringstream replayed;
    EXPECT_EQ(durnhollow::script_driver::replay(player.recording(), replayed), 0) << replayed.str();
    // HasFailure covers both expectations above: a replay that goes wrong keeps the files even
    // when the player itself reported no fault.
    if (!HasFailure()) {
        std::filesystem::remove(player.recording());
        std::filesystem::remove(player.script());
    }
}

// Range leaves out its end, so the seeds are 1 to 8.
INSTANTIATE_TEST_SUITE_P(fixed, random_player_seed, testing::Range<std::uint32_t>(1, 9));

// The checks find what they look for.
TEST(random_player, each_check_names_what_is_wrong) {
    struct broken {
        const char* what;
        std::string lines;
        const char* says;
    };
    const std::vector<broken> cases = {
        {"sound", "", ""},
        {"a count below 0", "set stationaryguardnorth -5\n", "stationaryguardnorth is -5, below 0"},
        {"titans below 0 are a beaten wave", "set titancount -3\n", ""},
        {"a move list without its arrivals", "sets eastmove 100,200\nsets eastmovetime 29000010\n",
         "eastmove has 2 groups but eastmovetime 1 arrivals"},
        {"a move list that cannot be read", "sets westmove 1,x\n", "westmove or westmovetime cannot be read"},
        {"a number past 32 bits kept as text", "sets foodeffective 99999999999\n",
         "foodeffective holds 99999999999, past 32 bits"},
    };
    for (const broken& c : cases) {
        SCOPED_TRACE(c.what);
        std::ostringstream out;
        durnhollow::script_driver driver({}, out);
        ASSERT_TRUE(driver.start());
        // The case's own lines come after the shared start, so they act on a game that already has
        // a screen open.
        std::istringstream lines("minute 29000000\nsets lang eng\nopen SampleScene 1\nrun 1\n" + c.lines);
        std::string line;
        int number = 0;
        while (std::getline(lines, line)) ASSERT_EQ(driver.play_line(line, ++number), 0) << out.str();
        EXPECT_EQ(durnhollow::random_player::check(driver.game()), c.says);
        driver.finish();
    }
}

TEST(random_player, a_screen_whose_way_back_is_hidden_is_found) {
    std::ostringstream out;
    durnhollow::script_driver driver({}, out);
    ASSERT_TRUE(driver.start());
    ASSERT_EQ(driver.play_line("sets lang eng", 1), 0);
    ASSERT_EQ(driver.play_line("open army", 2), 0);
    EXPECT_EQ(durnhollow::random_player::check(driver.game()), "");
    // The check just above passed on the untouched screen, so the message below can only come from
    // hiding this object.
    driver.game().host().current()->find("back")->set_active(false);
    EXPECT_EQ(durnhollow::random_player::check(driver.game()), "the screen army has no way back");
    driver.finish();
}

}  // namespace
