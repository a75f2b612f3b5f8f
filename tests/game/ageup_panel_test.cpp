#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/focus.h"
#include "platform/fake/recording_audio.h"
#include "tests/game/headless_game.h"
#include "ui/AgeUp.h"

namespace durnhollow {
namespace {

using platform::sound_state;
using testing::headless_game;

// The main screen of a game in progress after the tutorial.
class ageup_panel : public ::testing::Test {
protected:
    void SetUp() override {
        store().setInt("day", 1);
        store().setInt("firstboot", 1);
        store().setInt("tutorialstep", 999);
        store().setInt("epochminutes", 29000000);
        game.open("SampleScene 1");
        game.frames(1);
    }
    engine::host& host() { return game.runtime->host(); }
    statestore& store() { return game.store(); }
    engine::widget& panel() { return game.widget("notification"); }
    engine::widget& highlight() { return game.widget("ageuphighlight"); }
    engine::widget& fbbutton() { return game.widget("fbbutton"); }
    void press(const std::string& button) {
        engine::widget& w = game.widget(button);
        ASSERT_TRUE(w.pressable()) << button << " cannot be pressed";
        host().queue_press(button);
        game.frames(1);
    }
    bool ageup_sound_playing() {
        for (const auto& s : game.world.audio.sources())
            if (s.name == "ageupaudio" && s.state == sound_state::playing) return true;
        return false;
    }
    void open_and_buy(std::int32_t prisms) {
        store().setInt("prism", prisms);
        press("ageupbutton");
        press("ageupconfirm");
        game.frames(1);  // a screen asked for opens at the next frame
    }

    headless_game game;
};

TEST_F(ageup_panel, the_open_panel_keeps_clicks_and_the_ring_off_the_map_under_it) {
    const engine::rect r = game.widget("ageupbutton").placed_frame();
    const engine::vec2 centre{r.x + r.w / 2.0f, r.y + r.h / 2.0f};
    game.online(29000000);  // the loading cover goes once the time is in
    game.run(2.0);
    ASSERT_EQ(game.screen().topmost_at(centre)->name(), "ageupbutton");
    press("ageupbutton");
    game.run(1.0);  // it grows to its size
    ASSERT_TRUE(panel().visible());
    EXPECT_EQ(game.screen().topmost_at(centre), &game.widget("ageupplate"));
    for (const engine::widget* w : engine::focus::ring(game.screen())) EXPECT_NE(w->name(), "ageupbutton");
    press("ageupclose");
    EXPECT_EQ(game.screen().topmost_at(centre), &game.widget("ageupbutton"));
}

TEST_F(ageup_panel, the_price_is_500_prisms_and_too_few_open_the_shop_instead) {
    struct row {
        std::int32_t prisms;
        std::int32_t prisms_after;
        std::int32_t age_after;
        const char* screen_after;
    };
    const row rows[] = {
        {0, 0, 1, "shop"},
        {499, 499, 1, "shop"},
        {500, 0, 2, "SampleScene 1"},
        {1234, 734, 2, "SampleScene 1"},
    };
    for (const row& r : rows) {
        SetUp();  // the main screen anew, over what the last row left
        store().setInt("age", 1);
        game.frames(1);
        open_and_buy(r.prisms);
        const std::string c = std::to_string(r.prisms) + " prisms";
        EXPECT_EQ(store().getInt("prism"), r.prisms_after) << c;
        EXPECT_EQ(store().getInt("age", 1), r.age_after) << c;
        EXPECT_EQ(game.screen().name(), r.screen_after) << c;
        EXPECT_EQ(ageup_sound_playing(), r.age_after == 2) << c;
    }
}

TEST_F(ageup_panel, in_age_two_the_button_is_gone_and_an_age_up_takes_nothing) {
    store().setInt("age", 2);
    store().setInt("prism", 900);
    game.frames(1);
    EXPECT_FALSE(game.widget("ageupbutton").visible());
    EXPECT_TRUE(fbbutton().visible());

    // Reached all the same (an old binding, a script): refused silently.
    game.screen().call("AgeUp.ageup", "");
    game.run(6.0);
    EXPECT_EQ(store().getInt("prism"), 900);
    EXPECT_EQ(store().getInt("age"), 2);
    EXPECT_EQ(game.screen().name(), "SampleScene 1");
    EXPECT_FALSE(ageup_sound_playing());
    EXPECT_FLOAT_EQ(fbbutton().scale(), 1.0f);
}

TEST_F(ageup_panel, the_first_age_up_shows_the_forward_base_and_hides_the_button) {
    open_and_buy(500);
    game.frames(1);
    EXPECT_FALSE(game.widget("ageupbutton").visible());
    EXPECT_TRUE(game.widget("age2").visible());
    EXPECT_TRUE(game.widget("forwardbase").visible());
    // A second press of the panel's button, still on screen, is refused.
    store().setInt("prism", 700);
    press("ageupconfirm");
    EXPECT_EQ(store().getInt("prism"), 700);
}

TEST_F(ageup_panel, the_panel_pops_in_only_after_the_tutorial_and_closes_at_once) {
    store().setInt("tutorialstep", 8);
    press("ageupbutton");
    EXPECT_FALSE(panel().visible());

    store().setInt("tutorialstep", 9);
    press("ageupbutton");
    EXPECT_TRUE(panel().visible());
    // The pop begins in the frame of the press: none of the time before it
    // (after an idle wait, up to a second) is spent, or it would be over
    // before it was ever drawn.
    EXPECT_FLOAT_EQ(panel().scale(), 0.0f);
    game.frames(1);
    EXPECT_GT(panel().scale(), 0.0f);
    EXPECT_LT(panel().scale(), 1.0f);
    game.run(0.2);
    EXPECT_FLOAT_EQ(panel().scale(), 1.0f);

    press("ageupclose");
    EXPECT_FALSE(panel().visible());
}

TEST_F(ageup_panel, the_celebration_swells_the_panel_then_shrinks_it_and_pops_in_the_forward_base) {
    store().setInt("prism", 500);
    press("ageupbutton");
    game.run(0.5);
    ASSERT_FLOAT_EQ(panel().scale(), 1.0f);
    host().queue_press("ageupconfirm");
    game.frames(1);  // the press, at 1/60 s into the celebration's time

    struct sample {
        double at;  // seconds since the press
        float panel_low, panel_high;
        float button_low, button_high;
    };
    // Any easing may overshoot between its ends; at the ends it is exact.
    const sample samples[] = {
        {0.65, 1.0f, 1.0f, 0.0f, 0.0f},   // before the swell's delay
        {3.55, 1.0f, 1.3f, 0.0f, 0.0f},   // swelling
        {3.62, 0.01f, 1.1f, 0.0f, 0.0f},  // shrinking from 1.1
        {3.95, 0.0f, 0.0f, 0.0f, 0.0f},   // shrunk away
        {4.5, 0.0f, 0.0f, 0.01f, 1.3f},   // the button popping in
        {5.05, 0.0f, 0.0f, 1.0f, 1.0f},   // and in
    };
    double now = 1.0 / 60.0;
    for (const sample& s : samples) {
        game.run(s.at - now);
        now = s.at;
        const std::string c = "at " + std::to_string(s.at) + " s";
        EXPECT_GE(panel().scale(), s.panel_low) << c;
        EXPECT_LE(panel().scale(), s.panel_high) << c;
        EXPECT_GE(fbbutton().scale(), s.button_low) << c;
        EXPECT_LE(fbbutton().scale(), s.button_high) << c;
    }
    EXPECT_TRUE(panel().active());  // it stays, at scale 0
    EXPECT_TRUE(fbbutton().visible());
}

TEST_F(ageup_panel, the_highlight_pulses_seven_times_in_fourteen_fades_and_ends_transparent) {
    EXPECT_FLOAT_EQ(highlight().alpha(), 0.0f);
    press("ageupbutton");
    std::vector<float> alphas{highlight().alpha()};
    for (int frame = 0; frame < 60 * 10; ++frame) {
        game.frames(1);
        alphas.push_back(highlight().alpha());
    }
    int peaks = 0;
    int last_change = 0;
    for (std::size_t i = 1; i < alphas.size(); ++i) {
        EXPECT_GE(alphas[i], 0.0f);
        EXPECT_LE(alphas[i], 0.4f);
        if (alphas[i] != alphas[i - 1]) last_change = static_cast<int>(i);
        if (alphas[i] == 0.4f && alphas[i - 1] != 0.4f) ++peaks;
    }
    EXPECT_EQ(peaks, 7);
    EXPECT_FLOAT_EQ(alphas.back(), 0.0f);
    // Fourteen fades of 0.6 s, each ending on its first update past 0.6 s
    // (at 60 frames a second, 36 or 37 frames); the first update is made in
    // the frame of the press.
    EXPECT_GE(last_change, 14 * 36 - 1);
    EXPECT_LE(last_change, 14 * 37);
    // The first fade rises through the smooth curve: half way at 0.3 s, at
    // the top at 0.6 s.
    EXPECT_NEAR(alphas[17], 0.2f, 0.01f);
    const auto top = std::find(alphas.begin(), alphas.end(), 0.4f) - alphas.begin();
    EXPECT_GE(top, 35);
    EXPECT_LE(top, 36);
}

TEST(ageup_bare, without_a_highlight_the_panel_opens_and_a_warning_is_logged) {
    headless_game game;
    game.store().setInt("tutorialstep", 999);
    engine::host& host = game.runtime->host();
    host.register_screen("bare", [&game](engine::screen& s) {
        s.add("notification", engine::widget_kind::object, {0, 0, 100, 100}).set_active(false);
        s.attach<AgeUp>(game.runtime->context(), s, ageup_options{.easeType = engine::easing::linear});
    });
    game.open("bare");
    game.log();
    game.screen().call("AgeUp.opennotif", "");
    game.run(0.3);
    EXPECT_TRUE(game.widget("notification").visible());
    EXPECT_FLOAT_EQ(game.widget("notification").scale(), 1.0f);
    bool warned = false;
    for (const auto& line : game.world.log.lines())
        warned = warned || (line.level == platform::log_level::warning &&
                            line.text == "Please set TargetImage in the Inspector before trying this.");
    EXPECT_TRUE(warned);
}

}  // namespace
}  // namespace durnhollow
