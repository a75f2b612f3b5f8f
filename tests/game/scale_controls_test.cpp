/*
 * Checks the text size button of the settings screen: the order of its scales, where each choice
 * is saved, and what the player sees when saving fails. Each test opens the screen on a headless
 * game, presses through press_scale and compares the caption with what the fake settings store
 * holds.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "feedback/Toast.h"
#include "tests/game/headless_game.h"

namespace durnhollow {
namespace {

using ::testing::HasSubstr;
using testing::headless_game;

void press_scale(headless_game& game) {
    engine::widget& w = game.widget("scalebutton");
    ASSERT_TRUE(w.pressable());
    w.press();
    game.frames(1);
}

// Each press steps to the next scale and saves it; after the largest comes
// the smallest again. The scale is the player's, not the game's: a reset
// keeps it.
TEST(scale_controls, the_text_size_button_steps_through_the_scales_and_saves_each) {
    headless_game game;
    game.open("settings");
    game.frames(1);
    EXPECT_EQ(game.widget("scalebutton").text(), "Text size 100%");
    // The screen opens at 100%, so the list starts with the second scale and the fourth press
    // comes full circle.
    const std::vector<std::string> captions = {"Text size 125%", "Text size 150%", "Text size 200%", "Text size 100%"};
    for (const std::string& caption : captions) {
        press_scale(game);
        EXPECT_EQ(game.widget("scalebutton").text(), caption);
    }
    EXPECT_EQ(game.world.settings_store.saved_scales(), (std::vector<int>{125, 150, 200, 100}));
    // The choices went to the settings store, so the game's own store still has no key.
    EXPECT_TRUE(game.store().sorted_keys().empty());

    // A fifth press leaves 125%, so a reopened screen that fell back to 100% would be noticed.
    press_scale(game);
    game.open("SampleScene 1");
    game.frames(1);
    game.open("settings");
    game.frames(1);
    EXPECT_EQ(game.widget("scalebutton").text(), "Text size 125%");
}

TEST(scale_controls, a_failed_save_is_a_toast_and_the_scale_holds_all_the_same) {
    headless_game game;
    game.open("settings");
    game.frames(1);
    // Empties the log, so that the one line counted below comes from the failed save.
    game.log();
    game.world.settings_store.fail_saves("cannot replace settings.ini: No space left");
    press_scale(game);
    ASSERT_NE(game.toast(), nullptr);
    EXPECT_THAT(game.toast()->text(), HasSubstr("could not be saved"));
    EXPECT_THAT(game.toast()->text(), HasSubstr("No space left"));
    const std::vector<std::string> lines = game.log();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(game.world.settings_store.interface_scale(), 125);
    EXPECT_EQ(game.widget("scalebutton").text(), "Text size 125%");
}

}  // namespace
}  // namespace durnhollow
