/*
 * Plays the achievements screen on the headless game: a test sets keys in the store, opens the
 * screen, runs frames and then reads the store and the widgets. An award adds 50 to prism, sets
 * the achievement's flag to 1 and marks its description as completed. The tests pin down when an
 * award is paid, that it is paid once, and what a lost game does to it; the last ones cover the
 * statistics, the referral link and the copy button.
 */
#include <gtest/gtest.h>

#include <string>

#include "defence/wipe_game.h"
#include "feedback/Toast.h"
#include "state/screennames.h"
#include "tests/game/headless_game.h"

namespace durnhollow {
namespace {

using testing::headless_game;

const std::string achievements(screen_names::achievements);
const std::string_view flags[] = {"achievement1", "achievement2", "achievement3", "achievement4"};

// The tests that use this expect awards and texts to be in place after its one frame.
void open_achievements(headless_game& game) {
    game.open(achievements);
    game.frames(1);
}

// The number names the widgets: 2 gives achievement2 and achievement2desc. Both signs must agree,
// the button and its text.
bool shows_completed(headless_game& game, int n) {
    const std::string name = "achievement" + std::to_string(n);
    return game.widget(name).interactable() && game.widget(name + "desc").text() == "Completed!";
}

TEST(achievements, each_condition_pays_from_its_boundary_on) {
    struct row {
        std::string_view key;
        std::int32_t value;
        int achievement;  // 0: none is earned
    };
    const row rows[] = {
        {"day", 13, 0},
        {"day", 14, 1},
        {"day", 400, 1},
        {"totaltitanskilled", 2999, 0},
        {"totaltitanskilled", 3000, 2},
        {"vme", 0, 0},
        {"vme", 1, 3},
        {"gunpowderresearched", 0, 0},
        {"gunpowderresearched", 1, 4},
    };
    // A fresh game per row keeps an earlier row's award out of the next one.
    for (const row& r : rows) {
        headless_game game;
        // Starting at 7 shows that the award is added and does not overwrite: 7 + 50 = 57.
        game.store().setInt("prism", 7);
        game.store().setInt(r.key, r.value);
        open_achievements(game);
        const std::string c = std::string(r.key) + " = " + std::to_string(r.value);
        EXPECT_EQ(game.store().getInt("prism"), r.achievement == 0 ? 7 : 57) << c;
        // All four are checked, so a row also fails when it earns a neighbour's award. With
        // achievement 0 no n matches and each flag must read 0.
        for (int n = 1; n <= 4; ++n) {
            EXPECT_EQ(game.store().getInt(flags[n - 1]), n == r.achievement ? 1 : 0) << c << ", achievement " << n;
            EXPECT_EQ(shows_completed(game, n), n == r.achievement) << c << ", achievement " << n;
        }
    }
}

TEST(achievements, an_award_is_paid_once_however_often_the_screen_opens) {
    headless_game game;
    game.store().setInt("day", 14);
    open_achievements(game);
    // Thirty more frames on the open screen would show an award paid per frame, and the reopening
    // below one paid per visit.
    game.frames(30);
    EXPECT_EQ(game.store().getInt("prism"), 50);
    game.open(std::string(screen_names::settings));
    game.frames(1);
    open_achievements(game);
    game.frames(5);
    EXPECT_EQ(game.store().getInt("prism"), 50);
    EXPECT_TRUE(shows_completed(game, 1));
}

TEST(achievements, all_four_at_the_first_opening_pay_200_in_that_frame) {
    headless_game game;
    game.store().setInt("day", 20);
    game.store().setInt("totaltitanskilled", 5000);
    game.store().setInt("vme", 1);
    game.store().setInt("gunpowderresearched", 1);
    game.open(achievements);
    game.frames(1);
    // The test never sets prism, so it counts from 0: four awards of 50 make 200.
    EXPECT_EQ(game.store().getInt("prism"), 200);
    for (int n = 1; n <= 4; ++n) EXPECT_TRUE(shows_completed(game, n)) << n;
}

TEST(achievements, a_condition_met_while_the_screen_stays_shut_pays_nothing) {
    headless_game game;
    game.store().setInt("day", 14);
    game.open(std::string(screen_names::settings));
    game.frames(10);
    // The game is lost before the screen is ever opened.
    wipe_game(game.runtime->context());
    game.frames(1);
    open_achievements(game);
    EXPECT_EQ(game.store().getInt("prism"), 0);
    EXPECT_EQ(game.store().getInt("achievement1"), 0);
    EXPECT_FALSE(game.widget("achievement1").interactable());
    EXPECT_EQ(game.widget("achievement1desc").text(), "Keep the city standing until the fourteenth day.");
}

// After the wipe totaltitanskilled is 0, so the condition cannot pay again; the 50 and the
// completed mark seen on reopening are those that survived.
TEST(achievements, an_award_outlives_the_lost_game_that_earned_it) {
    headless_game game;
    game.store().setInt("totaltitanskilled", 3000);
    open_achievements(game);
    // Without the award the checks after the wipe would mean nothing, so the test stops here.
    ASSERT_EQ(game.store().getInt("prism"), 50);
    wipe_game(game.runtime->context());
    game.frames(1);
    open_achievements(game);
    EXPECT_EQ(game.store().getInt("totaltitanskilled"), 0);
    EXPECT_EQ(game.store().getInt("prism"), 50);
    EXPECT_TRUE(shows_completed(game, 2));
    EXPECT_FALSE(shows_completed(game, 1));
}

TEST(achievements, statistics_and_the_referral_link) {
    headless_game game;
    game.store().setInt("totaltitanskilled", 1234);
    game.store().setInt("day", 9);
    game.store().setInt("expedition", 3);
    game.store().setInt("referral", 10010);
    open_achievements(game);
    EXPECT_EQ(game.widget("totaltitanskilled").text(), "1234");
    EXPECT_EQ(game.widget("daystat").text(), "9");
    EXPECT_EQ(game.widget("highestage").text(), "1");  // no age yet reads as the first
    EXPECT_EQ(game.widget("totalexpeditions").text(), "3");
    EXPECT_EQ(game.widget("referral").text(), game.world.settings.store_page_link + "#Brannoch?referral=10010");
    // The frame refresh follows the store.
    game.store().setInt("age", 2);
    game.store().setInt("expedition", 4);
    game.frames(1);
    EXPECT_EQ(game.widget("highestage").text(), "2");
    EXPECT_EQ(game.widget("totalexpeditions").text(), "4");
}

TEST(achievements, a_missing_referral_number_gives_a_link_ending_in_0) {
    headless_game game;
    open_achievements(game);
    EXPECT_EQ(game.widget("referral").text(), game.world.settings.store_page_link + "#Brannoch?referral=0");
    EXPECT_EQ(game.widget("referral").kind(), engine::widget_kind::input_field);
}

TEST(achievements, the_copy_button_puts_the_link_on_the_clipboard) {
    headless_game game;
    game.store().setInt("referral", 55555);
    open_achievements(game);
    engine::widget& copy = game.widget("copylink");
    ASSERT_TRUE(copy.pressable());
    copy.press();
    // The size is asserted first because the next line reads element 0.
    ASSERT_EQ(game.world.clipboard.copied().size(), 1u);
    EXPECT_EQ(game.world.clipboard.copied()[0], game.world.settings.store_page_link + "#Brannoch?referral=55555");
    ASSERT_NE(game.toast(), nullptr);
    EXPECT_EQ(game.toast()->text(), "Link copied");
}

TEST(achievements, without_a_clipboard_the_copy_button_says_what_to_do) {
    headless_game game;
    // These services are the headless world's own, listed without its clipboard.
    platform::services bare{game.world.log,     game.world.http,   game.world.audio, game.world.notifications,
                            game.world.browser, game.world.random, game.world.clock, game.world.settings};
    platform::memory_persistence disk;
    // This runtime is built by hand, so the test opens it, picks the screen and runs the frame
    // itself.
    game_runtime runtime(bare, disk);
    ASSERT_TRUE(runtime.open());
    runtime.open_screen(achievements);
    runtime.frame(1.0 / 60.0);
    runtime.host().current()->find("copylink")->press();
    ASSERT_NE(Toast::Instance(runtime.host()), nullptr);
    EXPECT_EQ(Toast::Instance(runtime.host())->text(),
              "There is no clipboard here: select the link and copy it by hand.");
    // A missing clipboard must be answered by the toast alone and not recorded as a fault.
    EXPECT_TRUE(runtime.take_faults().empty());
}

}  // namespace
}  // namespace durnhollow
