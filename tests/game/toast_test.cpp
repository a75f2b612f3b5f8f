/*
 * Steps a toast panel by hand on a bare screen, then runs whole headless games to check which
 * panel a message reaches. Show only stores the text, duration and colour and leaves the panel
 * pending. The next update raises the isToastUp parameter, counts that same step, and lowers it
 * once the count reaches the duration. The later tests go through the free function toast, which
 * finds the panel of the context's current screen, so reopened screens and a second game in the
 * same process matter there.
 */
#include "feedback/Toast.h"

#include <gtest/gtest.h>

#include "tests/game/headless_game.h"

namespace durnhollow {
namespace {

// A panel on a screen of its own, stepped by hand.
struct toast_fixture {
    toast_fixture() : screen("toasts", timeline) {
        panel = &screen.add("toast", engine::widget_kind::image, {0, 0, 10, 10});
        text = &screen.add("toastText", engine::widget_kind::label, {0, 0, 10, 10}, panel);
        palette[static_cast<int>(ToastColor::Dark)] = {0, 0, 0, 1};
        palette[static_cast<int>(ToastColor::Pink)] = {1, 0.5f, 0.7f, 1};
        toast = &Toast::attach(screen, *panel, *text, palette);
        // Comes after attach, so the toast is already part of the screen when its components
        // start.
        screen.start_components();
    }
    bool up() const { return panel->get_bool("isToastUp"); }

    // Declaration order matters: timeline is built from http and screen from timeline, so each
    // must be built before, and destroyed after, the one that uses it.
    platform::scripted_http http;
    engine::scheduler timeline{http};
    engine::screen screen;
    engine::widget* panel;
    engine::widget* text;
    Toast::palette palette{};
    Toast* toast;
};

TEST(toast, shows_for_its_duration_counting_the_frame_that_shows_it) {
    toast_fixture f;
    f.toast->Show("Upgrade started", 2);
    EXPECT_TRUE(f.toast->isToasting());
    EXPECT_FALSE(f.up());  // pending until the next frame step
    f.toast->update(0.5f);
    EXPECT_TRUE(f.up());
    f.toast->update(1.0f);
    EXPECT_TRUE(f.up());
    // The steps add up to 0.5 + 1.0 + 0.5 = 2, and reaching the duration exactly is enough to hide
    // the panel.
    f.toast->update(0.5f);
    EXPECT_FALSE(f.up());
    EXPECT_FALSE(f.toast->isToasting());
    EXPECT_FALSE(f.toast->isToastShown());
}

TEST(toast, a_new_message_replaces_the_old_at_once_and_restarts_the_count) {
    toast_fixture f;
    f.toast->Show("first", 2);
    f.toast->update(1.5f);
    f.toast->Show("second", 1);
    // The text changes inside Show, before any update. The count restarts too: the old one would
    // stand at 1.5 + 0.75 = 2.25 after the next step, while the new one is at 0.75 of 1.
    EXPECT_EQ(f.text->text(), "second");
    f.toast->update(0.75f);  // past the first message's end
    EXPECT_TRUE(f.up());
    f.toast->update(0.25f);
    EXPECT_FALSE(f.up());
}

TEST(toast, after_a_hide_the_next_message_plays_the_show_again) {
    toast_fixture f;
    f.toast->Show("one");
    // One step as long as the default duration of 1 both shows and hides the message.
    f.toast->update(1.0f);
    ASSERT_FALSE(f.up());
    f.toast->Show("two");
    f.toast->update(0.1f);
    EXPECT_TRUE(f.up());
    EXPECT_TRUE(f.toast->isToastShown());
}

TEST(toast, a_duration_of_zero_or_less_shows_and_hides_in_one_step) {
    for (const float duration : {0.0f, -3.0f}) {
        toast_fixture f;
        f.toast->Show("blink", duration);
        f.toast->update(0.016f);
        EXPECT_FALSE(f.up());
        EXPECT_FALSE(f.toast->isToasting());
        // The show was triggered: the parameter went up and down again.
        EXPECT_TRUE(f.panel->parameters().contains("isToastUp"));
    }
}

TEST(toast, the_forms_of_show_set_text_duration_and_colour) {
    toast_fixture f;
    f.toast->Show();
    EXPECT_EQ(f.text->text(), "Hello ;)");
    EXPECT_EQ(f.toast->duration(), 1.0f);
    EXPECT_EQ(f.panel->tint(), f.palette[0]);
    f.toast->Show("short");
    EXPECT_EQ(f.toast->duration(), 1.0f);
    f.toast->Show("long", 4.5f);
    EXPECT_EQ(f.toast->duration(), 4.5f);
    f.toast->Show("pink", 2, ToastColor::Pink);
    // Pink must be index 5: the fixture fills just two palette entries, so at another index this
    // one would still be zeros and differ from the pink tint.
    EXPECT_EQ(f.panel->tint(), f.palette[5]);
    EXPECT_EQ(static_cast<int>(ToastColor::Magenta), 4);
}

TEST(toast, two_shows_before_a_step_only_the_second_is_seen) {
    toast_fixture f;
    f.toast->Show("hidden", 5);
    f.toast->Show("seen", 1);
    f.toast->update(0.1f);
    EXPECT_EQ(f.text->text(), "seen");
    // The count is now 1, the second message's duration. Had the first one's 5 seconds survived,
    // the panel would still be up.
    f.toast->update(0.9f);
    EXPECT_FALSE(f.toast->isToasting());
}

// A game past its tutorial, whose messages would come in between.
void past_the_tutorial(testing::headless_game& game) {
    // Must run before a screen is opened. Day, step and firstboot are the values that the full
    // tutorial leaves behind.
    game.store().setInt("day", 1);
    game.store().setInt("tutorialstep", 9);
    game.store().setInt("firstboot", 1);
}

TEST(toast, the_panel_of_the_screen_loaded_last_gets_the_messages) {
    testing::headless_game game;
    past_the_tutorial(game);
    game.open("SampleScene 1");
    ASSERT_NE(game.toast(), nullptr);
    // Opening the same screen again replaces its panel, so a pointer kept from the first opening
    // must not be used.
    game.open("SampleScene 1");
    ASSERT_NE(game.toast(), nullptr);
    toast(game.runtime->context(), "on the new screen", 3);
    EXPECT_EQ(game.widget("toastText").text(), "on the new screen");
    game.run(0.5);
    EXPECT_EQ(game.widget("toast").get_bool("isToastUp"), true);
    // 3.5 seconds have now passed since the message, more than its 3.
    game.run(3);
    EXPECT_EQ(game.widget("toast").get_bool("isToastUp"), false);
}

TEST(toast, a_screen_without_a_panel_takes_no_message) {
    platform::scripted_http http;
    platform::recording_log log;
    engine::host host(http, log);
    EXPECT_EQ(Toast::Instance(host), nullptr);  // no screen at all
    host.register_screen("bare", [](engine::screen&) {});
    host.load_screen("bare");
    host.apply_pending_load();
    EXPECT_EQ(Toast::Instance(host), nullptr);
    {
        // The counter-check: with a panel attached the same lookup finds it, so the nulls above
        // come from the missing panel.
        toast_fixture f;
        EXPECT_EQ(Toast::Instance(&f.screen), f.toast);
    }
}

TEST(toast, two_games_in_one_process_each_show_their_own_messages) {
    testing::headless_game first(1);
    testing::headless_game second(2);
    for (testing::headless_game* g : {&first, &second}) {
        past_the_tutorial(*g);
        g->open("SampleScene 1");
        g->frames(1);
    }
    ASSERT_NE(first.toast(), nullptr);
    ASSERT_NE(second.toast(), nullptr);
    ASSERT_NE(first.toast(), second.toast());
    toast(first.runtime->context(), "for the first", 2);
    EXPECT_EQ(first.widget("toastText").text(), "for the first");
    EXPECT_FALSE(second.toast()->isToasting());
    EXPECT_EQ(second.widget("toastText").text(), "");

    // The second opening a screen again leaves the first's panel alone.
    second.open("SampleScene 1");
    toast(second.runtime->context(), "for the second", 2);
    EXPECT_EQ(first.toast()->text(), "for the first");
    EXPECT_EQ(second.toast()->text(), "for the second");
    // Leaving the first game leaves the second's message standing.
    first.runtime.reset();
    // Half a second of the 2 has passed, so the message must still be up although the other game's
    // runtime is gone.
    second.run(0.5);
    EXPECT_TRUE(second.toast()->isToasting());
    EXPECT_TRUE(second.widget("toast").get_bool("isToastUp"));
}

}  // namespace
}  // namespace durnhollow
