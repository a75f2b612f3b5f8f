#include "app/window/widget_renderer.h"

#include "imgui_fixture.h"
#include "platform/fake/recording_log.h"
#include "platform/fake/scripted_http.h"

namespace durnhollow {
namespace {

using engine::widget_kind;

// Runs ImGui frames over a screen (at scale 1: window units are canvas units)
// and the engine frames that carry out the presses.
class widget_renderer_test : public imgui_fixture {
protected:
    void SetUp() override {
        imgui_fixture::SetUp();
        host.register_screen("test", [this](engine::screen& s) { build(s); });
        host.load_screen("test");
        ASSERT_TRUE(host.apply_pending_load());
    }
    void build(engine::screen& s) {
        const auto button = [&](const char* name, engine::rect r) -> engine::widget& {
            auto& b = s.add(name, widget_kind::button, r);
            b.set_text(name);
            b.set_on_press([this, name] { pressed.emplace_back(name); });
            return b;
        };
        button("wall", {100, 100, 200, 80});
        button("gate", {100, 300, 200, 80}).set_interactable(false);
        button("hidden", {100, 500, 200, 80}).set_active(false);
        button("shielded", {400, 100, 200, 80});
        s.add("panel", widget_kind::image, {380, 90, 240, 100}).set_color({0, 0, 0, 0.8f});
        button("marked", {400, 300, 200, 80});
        s.add("marker", widget_kind::sprite, {380, 290, 240, 100}).set_color({1, 1, 1, 1});
        s.add("name", widget_kind::input_field, {100, 700, 300, 60}).set_text("Gov");
    }
    void frame(float x, float y, bool down) {
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos = ImVec2(x, y);
        io.MouseDown[0] = down;
        ImGui::NewFrame();
        renderer.draw({720, 1280}, "");
        ImGui::Render();
        now += 1.0 / 60.0;
        host.frame(now);
    }
    void click(float x, float y) {
        frame(x, y, false);
        frame(x, y, true);
        frame(x, y, false);
        frame(x, y, false);  // the press is carried out by the engine frame after
    }

    platform::scripted_http http;
    platform::recording_log log;
    engine::host host{http, log};
    picture_reader picture_files{"/nonexistent"};
    picture_cache pictures{picture_files, log};
    widget_renderer renderer{host, pictures, fonts};
    std::vector<std::string> pressed;
    double now = 0.0;
};

TEST_F(widget_renderer_test, a_click_presses_the_button_under_it_once) {
    click(200, 140);
    EXPECT_EQ(pressed, (std::vector<std::string>{"wall"}));
    click(50, 50);  // nothing there
    EXPECT_EQ(pressed.size(), 1u);
}

TEST_F(widget_renderer_test, a_press_dragged_off_the_button_is_no_press) {
    // Down on one button, up on another: neither is pressed.
    frame(200, 140, false);
    frame(200, 140, true);
    frame(500, 340, true);
    frame(500, 340, false);
    frame(500, 340, false);
    EXPECT_TRUE(pressed.empty());
}

TEST_F(widget_renderer_test, only_visible_interactable_unshielded_buttons_press) {
    click(200, 340);  // not interactable
    click(200, 540);  // hidden
    click(500, 140);  // under the panel image
    click(500, 340);  // under a sprite: sprites let clicks through
    EXPECT_EQ(pressed, (std::vector<std::string>{"marked"}));
}

TEST_F(widget_renderer_test, typing_into_a_field_writes_the_widget) {
    click(250, 730);
    ImGui::GetIO().AddInputCharactersUTF8("ñ!");
    frame(250, 730, false);
    frame(250, 730, false);
    EXPECT_EQ(host.current()->find("name")->text(), "Govñ!");
    EXPECT_TRUE(renderer.interacting());
}

TEST_F(widget_renderer_test, the_pictures_read_ahead_are_those_the_screen_draws) {
    host.register_screen("pictured", [](engine::screen& s) {
        s.add("map", widget_kind::image, {0, 0, 720, 440}).set_picture("map");
        s.add("hidden", widget_kind::image, {0, 0, 10, 10}).set_picture("hidden");
        s.find("hidden")->set_active(false);
        s.add("faded", widget_kind::sprite, {0, 0, 10, 10}).set_picture("faded");
        s.find("faded")->set_alpha(0.0f);
        s.add("arrow", widget_kind::sprite, {0, 0, 10, 10}).set_picture("arrow");
        s.add("plain", widget_kind::image, {0, 0, 10, 10});
        s.add("caption", widget_kind::label, {0, 0, 10, 10}).set_text("map");
    });
    host.load_screen("pictured");
    ASSERT_TRUE(host.apply_pending_load());
    EXPECT_EQ(widget_renderer::pictures_shown(*host.current()), (std::vector<std::string>{"map", "arrow"}));
}

}  // namespace
}  // namespace durnhollow
