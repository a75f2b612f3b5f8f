/*
 * Checks what the game makes of a rewarded advert: the shop's button shows it, and a finish
 * reported by the service pays 5 prisms and raises a toast. The scripted service moves only when
 * told, so a test makes an advert ready, presses the button and ends the advert, running frames in
 * between for the game to catch up. The listener is set once in a run of the app and is not tied
 * to the shop, so a reward still arrives on another screen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "feedback/Toast.h"
#include "state/screennames.h"
#include "tests/game/headless_game.h"
#include "ui/AdsManager.h"

namespace durnhollow {
namespace {

using testing::headless_game;
using result = platform::advert_result;

// Compares whole lines; a longer line that merely contains the text does not count.
bool logged(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The null check comes first because there may be no toast yet. One that exists may also have run
// out, hence the second test.
bool any_toast(const headless_game& game) {
    return game.toast() != nullptr && game.toast()->isToasting();
}

// The shop with its advert button, and an advert ready to be shown.
struct advert_fixture {
    // The shop opens first because that initialises the service and gives it a listener, which has
    // to be there to hear that an advert is ready.
    advert_fixture() {
        game.open(std::string(screen_names::shop));
        game.frames(1);
        ads().make_ready("rewardedVideo");
        game.frames(1);
    }
    platform::scripted_adverts& ads() { return game.world.adverts; }
    // Presses the advert button and lets the service say it started.
    void watch() {
        // If this assertion fails only watch() returns, and the test goes on without an advert
        // running.
        engine::widget& button = game.widget("advertbutton");
        ASSERT_TRUE(button.pressable());
        button.press();
        game.frames(1);
    }
    // Lets the toast of an earlier advert run out.
    void settle() { game.run(2.0); }

    headless_game game;
};

TEST(adverts, the_first_advert_button_of_a_run_initialises_the_service_once) {
    headless_game game;
    game.open(std::string(screen_names::shop));
    game.frames(1);
    EXPECT_EQ(game.world.adverts.game_ids(), std::vector<std::string>{"durnhollow-desktop"});
    EXPECT_NE(game.world.adverts.listener(), nullptr);
    EXPECT_TRUE(AdsManager::isInitialized(game.runtime->host()));
    platform::advert_listener* listener = game.world.adverts.listener();
    game.open(std::string(screen_names::settings));
    game.open(std::string(screen_names::shop));
    game.frames(1);
    EXPECT_EQ(game.world.adverts.game_ids().size(), 1u);
    // Going back to the shop brings its button up again, but the service gets no second game id
    // and keeps its listener.
    EXPECT_EQ(game.world.adverts.listener(), listener);
    // A new run of the app initialises again, and the old listener is gone.
    game.restart();
    EXPECT_EQ(game.world.adverts.listener(), nullptr);
    game.open(std::string(screen_names::shop));
    game.frames(1);
    // The fake platform outlives the restart, so its list counts both runs.
    EXPECT_EQ(game.world.adverts.game_ids().size(), 2u);
    EXPECT_NE(game.world.adverts.listener(), nullptr);
}

TEST(adverts, watched_to_the_end_pays_5_prisms_each_time) {
    advert_fixture f;
    f.game.store().setInt("prism", 3);
    EXPECT_TRUE(logged(f.game.log(), "ads are raedy"));
    // Starting from 3, each advert watched adds 5: 8 and then 13.
    for (std::int32_t expected : {8, 13}) {
        f.watch();
        EXPECT_EQ(f.ads().shown().back(), "rewardedVideo");
        EXPECT_TRUE(logged(f.game.log(), "video started"));
        EXPECT_FALSE(any_toast(f.game));
        ASSERT_TRUE(f.ads().finish());
        f.game.frames(1);
        EXPECT_EQ(f.game.store().getInt("prism"), expected);
        ASSERT_TRUE(any_toast(f.game));
        EXPECT_EQ(f.game.toast()->text(), "5 Prisms have been added");
        EXPECT_FLOAT_EQ(f.game.toast()->duration(), 1.0f);
        // Two seconds outlast the toast's one. Without the wait the old toast would fail the next
        // round's check that none is showing.
        f.settle();
        f.ads().make_ready("rewardedVideo");
        f.game.frames(1);
    }
}

TEST(adverts, skipped_or_failed_adverts_pay_and_show_nothing) {
    {
        // Each case has a game of its own, so prisms or a toast from one cannot affect the other.
        advert_fixture f;
        f.watch();
        ASSERT_TRUE(f.ads().skip());
        f.game.frames(1);
        EXPECT_EQ(f.game.store().getInt("prism"), 0);
        EXPECT_FALSE(any_toast(f.game));
    }
    {
        advert_fixture f;
        f.watch();
        f.game.log();
        f.ads().fail("the video could not be loaded");
        f.game.frames(1);
        EXPECT_EQ(f.game.store().getInt("prism"), 0);
        EXPECT_FALSE(any_toast(f.game));
        EXPECT_TRUE(logged(f.game.log(), "error:the video could not be loaded"));
    }
}

TEST(adverts, only_the_rewarded_placement_watched_to_the_end_pays) {
    advert_fixture f;
    platform::advert_listener* listener = f.ads().listener();
    ASSERT_NE(listener, nullptr);
    // Calls the listener directly, which allows pairs the shop's button does not lead to, such as
    // a finished banner. No frame runs before the prisms are read, so the payment has to happen
    // inside the callback.
    listener->on_finished("banner", result::finished);
    listener->on_finished("rewardedVideo", result::failed);
    listener->on_finished("rewardedVideo", result::skipped);
    EXPECT_EQ(f.game.store().getInt("prism"), 0);
    listener->on_finished("rewardedVideo", result::finished);
    EXPECT_EQ(f.game.store().getInt("prism"), 5);
}

TEST(adverts, an_advert_not_ready_asks_the_player_to_wait) {
    headless_game game;
    game.open(std::string(screen_names::shop));
    game.frames(1);
    game.widget("advertbutton").press();
    EXPECT_TRUE(game.world.adverts.shown().empty());
    ASSERT_TRUE(any_toast(game));
    EXPECT_EQ(game.toast()->text(), "Ads are loading, try again in a second");
    EXPECT_FLOAT_EQ(game.toast()->duration(), 1.0f);
    // Ready, then withdrawn before the tap.
    game.world.adverts.make_ready("rewardedVideo");
    game.world.adverts.make_unready();
    // Lets the first toast run out, so that the one found after the second press must be new.
    game.run(2.0);
    game.widget("advertbutton").press();
    EXPECT_TRUE(game.world.adverts.shown().empty());
    EXPECT_TRUE(any_toast(game));
}

TEST(adverts, the_reward_reaches_the_store_after_its_screen_is_gone) {
    advert_fixture f;
    f.watch();
    f.game.open(std::string(screen_names::settings));
    f.game.frames(1);
    ASSERT_TRUE(f.ads().finish());
    f.game.frames(1);
    EXPECT_EQ(f.game.store().getInt("prism"), 5);
    EXPECT_EQ(f.game.toast()->text(), "5 Prisms have been added");
}

}  // namespace
}  // namespace durnhollow
