/*
 * Follows two separate ways to a review. Tapping the review button opens the store page every time
 * and pays 2000 food, wood and steel once per game, remembered in the stored `reviewed` flag. The
 * prompt takes two steps, a request and then the launch of the flow it grants, and leaves that
 * flag alone. The scripted review service answers only when told, so a test answers a call, runs a
 * few frames for the waiting code to go on, and then looks at the result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "defence/wipe_game.h"
#include "state/screennames.h"
#include "tests/game/headless_game.h"
#include "ui/rManager.h"

namespace durnhollow {
namespace {

using testing::headless_game;

void open_settings(headless_game& game) {
    game.open(std::string(screen_names::settings));
    game.frames(1);
}

// A failed ASSERT leaves only this helper; the test that called it carries on.
void tap_review(headless_game& game) {
    engine::widget& button = game.widget("reviewbutton");
    ASSERT_TRUE(button.pressable());
    button.press();
    game.frames(1);
}

void set_resources(headless_game& game, std::int32_t each) {
    for (std::string_view key : {"food", "wood", "steel"}) game.store().setInt(key, each);
}

void expect_resources(headless_game& game, std::int32_t each, const std::string& when) {
    for (std::string_view key : {"food", "wood", "steel"})
        EXPECT_EQ(game.store().getInt(key), each) << key << ", " << when;
}

TEST(review, the_reward_is_paid_once_and_the_store_page_opens_every_time) {
    headless_game game;
    set_resources(game, 100);
    open_settings(game);
    tap_review(game);
    // 100 + 2000 for each resource. The second tap finds `reviewed` at 1 and adds nothing.
    expect_resources(game, 2100, "first tap");
    EXPECT_EQ(game.store().getInt("reviewed"), 1);
    tap_review(game);
    expect_resources(game, 2100, "second tap");
    const std::vector<std::string> page(2, game.world.settings.store_page_link);
    EXPECT_EQ(game.world.browser.links(), page);
}

TEST(review, a_run_of_the_app_keeps_the_flag_and_a_lost_game_pays_again) {
    headless_game game;
    set_resources(game, 0);
    open_settings(game);
    tap_review(game);
    expect_resources(game, 2000, "first game");
    // The store survives a restart, so the flag still holds the reward back. Wiping the game puts
    // it back to 0, and the next game goes from 5000 to 7000.
    game.restart();
    open_settings(game);
    tap_review(game);
    expect_resources(game, 2000, "the same game in a new run");

    wipe_game(game.runtime->context());
    game.frames(1);
    EXPECT_EQ(game.store().getInt("reviewed"), 0);
    set_resources(game, 5000);
    open_settings(game);
    tap_review(game);
    expect_resources(game, 7000, "the next game");
    tap_review(game);
    expect_resources(game, 7000, "the next game, again");
    // One tap in the first game, one after the restart and two in the next, whether they paid or
    // not.
    EXPECT_EQ(game.world.browser.links().size(), 4u);
}

TEST(review, the_prompt_is_requested_then_launched) {
    headless_game game;
    open_settings(game);
    game.screen().call("rManager.RequestReviews", "");
    game.frames(1);
    platform::scripted_review& store = game.world.review;
    EXPECT_EQ(store.calls(), std::vector<std::string>{"request"});
    game.frames(10);
    EXPECT_EQ(store.calls().size(), 1u);  // waits on the request
    ASSERT_TRUE(store.answer_ok());
    game.frames(2);
    // The launch names flow 1, the one just granted by the request.
    EXPECT_EQ(store.calls(), (std::vector<std::string>{"request", "launch 1"}));
    ASSERT_TRUE(store.answer_error("the player closed the prompt"));
    game.frames(2);
    EXPECT_EQ(store.waiting(), 0u);
    // Nothing in the game is changed by it.
    EXPECT_EQ(game.store().getInt("reviewed"), 0);
}

TEST(review, a_failed_request_shows_no_prompt) {
    headless_game game;
    open_settings(game);
    game.screen().call("rManager.RequestReviews", "");
    game.frames(1);
    ASSERT_TRUE(game.world.review.answer_error("no store on this device"));
    game.frames(5);
    EXPECT_EQ(game.world.review.calls(), std::vector<std::string>{"request"});
    EXPECT_EQ(game.world.review.waiting(), 0u);
}

TEST(review, the_flow_handle_is_held_only_while_the_prompt_runs) {
    headless_game game;
    open_settings(game);
    game.frames(1);
    platform::fake_platform& world = game.world;
    // A handler of its own on the settings screen, to look at its fields.
    rManager& manager = game.screen().attach<rManager>(game.runtime->context(), game.screen());
    game.screen().start(manager.RequestReviews());
    game.frames(1);
    EXPECT_EQ(manager._reviewManager, &world.os.review);
    EXPECT_FALSE(manager._playReviewInfo.has_value());
    ASSERT_TRUE(world.review.answer_ok());
    game.frames(2);
    ASSERT_TRUE(manager._playReviewInfo.has_value());
    EXPECT_EQ(manager._playReviewInfo->id, 1u);
    // The first answer settled the request and filled the handle; this one settles the launch,
    // after which the handle is emptied.
    ASSERT_TRUE(world.review.answer_ok());
    game.frames(2);
    EXPECT_FALSE(manager._playReviewInfo.has_value());
}

}  // namespace
}  // namespace durnhollow
