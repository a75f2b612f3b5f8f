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
        toast = &screen.attach<Toast>(*panel, *text, palette);
        screen.start_components();
    }
    bool up() const { return panel->get_bool("isToastUp"); }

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
    EXPECT_EQ(f.text->text(), "second");
    f.toast->update(0.75f);  // past the first message's end
    EXPECT_TRUE(f.up());
    f.toast->update(0.25f);
    EXPECT_FALSE(f.up());
}

TEST(toast, after_a_hide_the_next_message_plays_the_show_again) {
    toast_fixture f;
    f.toast->Show("one");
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
    EXPECT_EQ(f.panel->tint(), f.palette[5]);
    EXPECT_EQ(static_cast<int>(ToastColor::Magenta), 4);
}

TEST(toast, two_shows_before_a_step_only_the_second_is_seen) {
    toast_fixture f;
    f.toast->Show("hidden", 5);
    f.toast->Show("seen", 1);
    f.toast->update(0.1f);
    EXPECT_EQ(f.text->text(), "seen");
    f.toast->update(0.9f);
    EXPECT_FALSE(f.toast->isToasting());
}

TEST(toast, the_panel_of_the_screen_loaded_last_gets_the_messages) {
    testing::headless_game game;
    // A game past its tutorial, whose messages would come in between.
    game.store().setInt("day", 1);
    game.store().setInt("tutorialstep", 9);
    game.store().setInt("firstboot", 1);
    game.open("SampleScene 1");
    Toast* first = Toast::Instance;
    ASSERT_NE(first, nullptr);
    game.open("SampleScene 1");
    ASSERT_NE(Toast::Instance, nullptr);
    toast("on the new screen", 3);
    EXPECT_EQ(game.widget("toastText").text(), "on the new screen");
    game.run(0.5);
    EXPECT_EQ(game.widget("toast").get_bool("isToastUp"), true);
    game.run(3);
    EXPECT_EQ(game.widget("toast").get_bool("isToastUp"), false);
}

TEST(toast, leaving_every_screen_leaves_no_panel_to_write_to) {
    {
        toast_fixture f;
        EXPECT_EQ(Toast::Instance, f.toast);
    }
    EXPECT_EQ(Toast::Instance, nullptr);
    toast("nobody listens");  // must not crash
}

}  // namespace
}  // namespace durnhollow
