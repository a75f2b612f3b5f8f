#include "app/window/widget_renderer.h"

#include <algorithm>
#include <map>

#include "app/window/frame_damage.h"
#include "imgui_fixture.h"
#include "platform/fake/recording_log.h"
#include "platform/fake/recording_settings_store.h"
#include "platform/fake/scripted_http.h"
#include "screens/resourcebar.h"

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
    void frame(float x, float y, bool down, const std::string& warning = "") {
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos = ImVec2(x, y);
        io.MouseDown[0] = down;
        ImGui::NewFrame();
        renderer.draw({720, 1280}, warning);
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

    // The box around everything drawn in that colour in the last frame.
    static engine::rect drawn_in(engine::color c) {
        const ImU32 col = ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a));
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        const ImDrawData* data = ImGui::GetDrawData();
        for (int i = 0; i < data->CmdListsCount; ++i) {
            for (const ImDrawVert& v : data->CmdLists[i]->VtxBuffer) {
                if (v.col != col) continue;
                x0 = std::min(x0, v.pos.x);
                y0 = std::min(y0, v.pos.y);
                x1 = std::max(x1, v.pos.x);
                y1 = std::max(y1, v.pos.y);
            }
        }
        return x1 < x0 ? engine::rect{} : engine::rect{x0, y0, x1 - x0, y1 - y0};
    }
    void show(const char* name) {
        host.load_screen(name);
        ASSERT_TRUE(host.apply_pending_load());
        frame(0, 0, false);
    }

    platform::scripted_http http;
    platform::recording_log log;
    engine::host host{http, log};
    picture_reader picture_files{"/nonexistent"};
    picture_cache pictures{picture_files, log};
    platform::recording_settings_store settings;
    widget_renderer renderer{host, pictures, fonts, settings};
    std::vector<std::string> pressed;
    double now = 0.0;
};

TEST_F(widget_renderer_test, the_warning_banner_leaves_the_resource_bar_readable) {
    host.register_screen("with bar", [](engine::screen& s) {
        s.add(resource_bar_plate, widget_kind::image, {0, 0, 720, 182});
        s.add("foodcounter", widget_kind::label, {56, 8, 120, 52}).set_text("5000");
    });
    show("with bar");
    frame(0, 0, false, "The game cannot be saved: the disk is full\nIt keeps trying.");
    const engine::rect band = drawn_in(widget_renderer::warning_color);
    const engine::rect bar = host.current()->find(resource_bar_plate)->placed_frame();
    EXPECT_GT(band.h, 0.0f);
    EXPECT_GE(band.y, bar.y + bar.h);
    // A screen without one has the banner at its very top.
    show("test");
    frame(0, 0, false, "The game cannot be saved");
    EXPECT_EQ(drawn_in(widget_renderer::warning_color).y, 0.0f);
}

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

TEST_F(widget_renderer_test, only_visible_interactable_buttons_press_and_pictures_never_shield_them) {
    click(200, 340);  // not interactable
    click(200, 540);  // hidden
    click(500, 140);  // under the panel image
    click(500, 340);  // under a sprite
    EXPECT_EQ(pressed, (std::vector<std::string>{"shielded", "marked"}));
}

TEST_F(widget_renderer_test, a_cover_keeps_every_click_from_the_buttons_and_fields_under_it) {
    // A full-screen advert over the test screen: its picture catches clicks.
    host.register_screen("covered", [this](engine::screen& s) {
        build(s);
        s.add("advert", widget_kind::image, {0, 0, 720, 1280}).style().blocks_clicks = true;
    });
    show("covered");
    click(200, 140);  // where "wall" lies
    EXPECT_TRUE(pressed.empty());
    click(250, 730);  // where the field lies
    ImGui::GetIO().AddInputCharactersUTF8("x");
    frame(250, 730, false);
    frame(250, 730, false);
    EXPECT_EQ(host.current()->find("name")->text(), "Gov");
    EXPECT_FALSE(renderer.interacting());
}

TEST_F(widget_renderer_test, the_wheel_and_a_drag_reach_the_screen_as_scroll_in_canvas_units) {
    ImGui::GetIO().MouseWheel = -1.0f;  // one notch down
    frame(600, 1000, false);
    EXPECT_FLOAT_EQ(host.current()->scroll_input().x, -120.0f);
    frame(600, 1000, false);
    EXPECT_FLOAT_EQ(host.current()->scroll_input().x, 0.0f);
    frame(100, 100, false);
    frame(600, 1000, true);  // jumped and pressed at once, as a touch does: no drag
    EXPECT_FLOAT_EQ(host.current()->scroll_input().x, 0.0f);
    frame(500, 1000, true);  // dragged 100 canvas units to the left
    EXPECT_NEAR(host.current()->scroll_input().x, -100.0f, 0.5f);
    frame(500, 1000, false);
}

TEST_F(widget_renderer_test, typing_into_a_field_writes_the_widget) {
    click(250, 730);
    ImGui::GetIO().AddInputCharactersUTF8("ñ!");
    frame(250, 730, false);
    frame(250, 730, false);
    EXPECT_EQ(host.current()->find("name")->text(), "Govñ!");
    EXPECT_TRUE(renderer.interacting());
}

TEST_F(widget_renderer_test, the_keyboards_focus_is_ringed_and_a_field_it_lands_on_takes_the_typing) {
    frame(0, 0, false);
    EXPECT_EQ(drawn_in(widget_renderer::focus_color).w, 0.0f);  // no ring before a key
    host.press_key(engine::key::tab);
    frame(0, 0, false);
    const engine::rect ring = drawn_in(widget_renderer::focus_color);
    const engine::rect wall = host.current()->find("wall")->placed_frame();
    EXPECT_LT(ring.x, wall.x);
    EXPECT_LT(ring.y, wall.y);
    EXPECT_GT(ring.x + ring.w, wall.x + wall.w);
    EXPECT_GT(ring.y + ring.h, wall.y + wall.h);
    EXPECT_LT(ring.w, wall.w + 20.0f);
    // Tab on to the field: what is typed goes in without a click, in place of
    // what it held (selected on the way in, as desktop fields do).
    while (host.focused() != host.current()->find("name")) host.press_key(engine::key::tab);
    frame(0, 0, false);
    frame(0, 0, false);
    ImGui::GetIO().AddInputCharactersUTF8("x");
    frame(0, 0, false);
    EXPECT_EQ(host.current()->find("name")->text(), "x");
    EXPECT_TRUE(renderer.interacting());
    // And Tab away: the field is left, and typing no longer reaches it.
    host.press_key(engine::key::tab);
    frame(0, 0, false);
    ImGui::GetIO().AddInputCharactersUTF8("y");
    frame(0, 0, false);
    frame(0, 0, false);
    EXPECT_EQ(host.current()->find("name")->text(), "x");
    EXPECT_EQ(host.focused(), host.current()->find("wall"));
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

TEST_F(widget_renderer_test, nothing_pressed_or_typed_carries_over_to_a_new_screen) {
    // The new screen is usually made where the old one stood: it must be
    // seen as new all the same.
    frame(200, 140, false);
    frame(200, 140, true);  // down on "wall"...
    host.load_screen("test");
    ASSERT_TRUE(host.apply_pending_load());
    frame(200, 140, false);  // ...and up on the new screen's "wall"
    frame(200, 140, false);
    EXPECT_TRUE(pressed.empty());

    click(250, 730);
    ImGui::GetIO().AddInputCharactersUTF8("x");
    frame(250, 730, false);
    host.load_screen("test");
    ASSERT_TRUE(host.apply_pending_load());
    frame(250, 730, false);
    ImGui::GetIO().AddInputCharactersUTF8("y");
    frame(250, 730, false);
    frame(250, 730, false);
    EXPECT_EQ(host.current()->find("name")->text(), "Gov");
}

TEST_F(widget_renderer_test, a_swelling_sprite_is_all_that_is_drawn_again_until_another_screen) {
    frame_damage damage;
    const auto drawn = [&] {
        frame(0, 0, false);
        return damage.compare(*ImGui::GetDrawData());
    };
    const frame_damage::box whole{0, 0, 720, 1280};
    show("test");
    damage.compare(*ImGui::GetDrawData());
    drawn();
    EXPECT_TRUE(drawn().empty()) << "a still screen draws nothing again";

    engine::widget& marker = *host.current()->find("marker");
    const engine::rect before = marker.placed_frame();
    marker.set_scale(1.25f);
    const engine::rect after = marker.placed_frame();
    const frame_damage::box got = drawn();
    // Its box before and after, and nothing of the buttons beside it.
    EXPECT_LE(got.x0, std::min(before.x, after.x));
    EXPECT_LE(got.y0, std::min(before.y, after.y));
    EXPECT_GE(got.x1, std::max(before.x + before.w, after.x + after.w));
    EXPECT_GE(got.y1, std::max(before.y + before.h, after.y + after.h));
    const engine::rect wall = host.current()->find("wall")->placed_frame();
    EXPECT_GT(got.x0, wall.x + wall.w) << got.x0 << "," << got.y0 << " - " << got.x1 << "," << got.y1;

    // The same screen loaded again may show other pictures under the same
    // texture names: drawn whole, however alike its drawing.
    marker.set_scale(1.0f);
    drawn();
    show("test");
    EXPECT_EQ(damage.compare(*ImGui::GetDrawData()), whole);
}

TEST_F(widget_renderer_test, text_grows_with_a_scaled_parent) {
    constexpr engine::color red{1, 0, 0, 1};
    float panel_scale = 1.0f;
    host.register_screen("scaled", [&](engine::screen& s) {
        auto& panel = s.add("panel", widget_kind::object, {160, 400, 400, 200});
        panel.set_scale(panel_scale);
        auto& label = s.add("caption", widget_kind::label, {260, 450, 200, 100}, &panel);
        label.set_text("Gate");
        label.style().text_color = red;
    });
    show("scaled");
    const engine::rect plain = drawn_in(red);
    panel_scale = 1.5f;
    show("scaled");
    const engine::rect grown = drawn_in(red);
    ASSERT_GT(plain.h, 0.0f);
    EXPECT_NEAR(grown.h / plain.h, 1.5f, 0.1f);
    EXPECT_NEAR(grown.w / plain.w, 1.5f, 0.1f);
    // Grown about the panel's centre, (360, 500).
    EXPECT_NEAR(grown.x + grown.w / 2 - 360.0f, 1.5f * (plain.x + plain.w / 2 - 360.0f), 2.0f);
    EXPECT_NEAR(grown.y + grown.h / 2 - 500.0f, 1.5f * (plain.y + plain.h / 2 - 500.0f), 2.0f);
}

// At every interface scale a text grows as far as its box lets it, never
// smaller than at 100 % and never out of the box: a short word gets the whole
// scale, a long one wraps or shrinks, a number stays on one line.
TEST_F(widget_renderer_test, text_grows_with_the_interface_scale_within_its_box) {
    struct sample {
        const char* name;
        widget_kind kind;
        engine::rect box;
        float font_size;
        const char* text;
    };
    const sample samples[] = {
        {"roomy", widget_kind::label, {40, 40, 640, 120}, 30, "Gate"},
        {"number", widget_kind::label, {300, 200, 90, 40}, 24, "2147483647"},
        {"paragraph",
         widget_kind::label,
         {40, 300, 400, 130},
         22,
         "Everything is lost but prisms, the age and achievements. Press again to start over."},
        {"caption", widget_kind::button, {40, 500, 171, 90}, 26, "Technology"},
        {"timer", widget_kind::button, {300, 500, 300, 140}, 28, "3 hours left"},
        {"choice", widget_kind::dropdown, {40, 700, 300, 60}, 24, "North Wall"},
        {"link", widget_kind::input_field, {40, 800, 400, 60}, 20, "durnhollow.invalid/r/ABC123"},
    };
    host.register_screen("sizes", [&](engine::screen& s) {
        for (const sample& c : samples) {
            auto& w = s.add(c.name, c.kind, c.box);
            w.style().font_size = c.font_size;
            if (c.kind == widget_kind::dropdown) {
                w.set_options({c.text});
                w.select(0);
            } else {
                w.set_text(c.text);
            }
        }
    });
    std::map<std::string, text_extent> at_100;
    for (const int percent : platform::interface_scales) {
        ASSERT_TRUE(settings.save_interface_scale(percent));
        show("sizes");
        const text_extents* drawn = renderer.drawn_texts();
        ASSERT_NE(drawn, nullptr);
        const float scale = static_cast<float>(percent) / 100.0f;
        for (const sample& c : samples) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(percent) + "%");
            const auto found = drawn->find(c.name);
            ASSERT_NE(found, drawn->end());
            const text_extent& e = found->second;
            if (percent == 100) at_100[c.name] = e;
            // A field's and a list's text from 10 units inside the plate, a list's beside its arrow.
            float room = c.box.w;
            if (c.kind == widget_kind::input_field) room = c.box.w - 20.0f;
            if (c.kind == widget_kind::dropdown) room = c.box.w - c.box.h - 20.0f;
            EXPECT_LE(e.width, room + 0.5f);
            EXPECT_LE(e.height, std::max(c.box.h, c.font_size) + 0.5f);
            EXPECT_GE(e.pixels, at_100[c.name].pixels - 0.01f);
            EXPECT_LE(e.pixels, c.font_size * scale + 0.01f);
        }
        EXPECT_FLOAT_EQ(drawn->at("roomy").pixels, 30.0f * scale);
        // One line at 100 %, one line larger: a bar or a mark placed under
        // the line is not run into by a second.
        for (const char* one_line : {"number", "timer"})
            EXPECT_EQ(drawn->at(one_line).height, drawn->at(one_line).pixels);
        EXPECT_GT(drawn->at("timer").pixels, 28.0f * std::min(scale, 1.2f) - 0.01f);
    }
    EXPECT_GT(renderer.drawn_texts()->at("paragraph").pixels, at_100["paragraph"].pixels * 1.2f);
    // A screen drawn since is another's: its texts are not this one's.
    host.load_screen("test");
    ASSERT_TRUE(host.apply_pending_load());
    EXPECT_EQ(renderer.drawn_texts(), nullptr);
}

TEST_F(widget_renderer_test, a_big_number_shrinks_to_fit_its_label_on_one_line) {
    constexpr engine::color red{1, 0, 0, 1};
    host.register_screen("counter", [&](engine::screen& s) {
        auto& label = s.add("woodavailable", widget_kind::label, {300, 600, 90, 40});
        label.set_text("2147483647");
        label.style().text_color = red;
    });
    show("counter");
    const engine::rect drawn = drawn_in(red);
    ASSERT_GT(drawn.w, 0.0f);
    EXPECT_GE(drawn.x, 300.0f);
    EXPECT_LE(drawn.x + drawn.w, 390.0f);
    EXPECT_GT(drawn.w, 70.0f);  // not smaller than it must be
    EXPECT_LT(drawn.h, 20.0f);  // one line, not "214748364" over "7"
}

TEST_F(widget_renderer_test, an_open_list_hides_the_captions_under_it) {
    constexpr engine::color red{1, 0, 0, 1};
    host.register_screen("list", [&](engine::screen& s) {
        auto& list = s.add("walls", widget_kind::dropdown, {100, 100, 300, 60});
        list.set_options({"North Wall", "East Wall", "South Wall", "West Wall"});
        list.select(0);
        auto& under = s.add("reinforce", widget_kind::button, {100, 170, 300, 80});
        under.set_text("Reinforce");
        under.style().text_color = red;
    });
    show("list");
    const engine::rect caption = drawn_in(red);
    ASSERT_GT(caption.w, 0.0f);
    // Whether something drawn after the canvas, in one colour without any
    // transparency, lies over the whole caption.
    const auto opaque_cover = [&] {
        const ImDrawData* data = ImGui::GetDrawData();
        for (int i = 1; i < data->CmdListsCount; ++i) {
            std::map<ImU32, engine::rect> boxes;
            for (const ImDrawVert& v : data->CmdLists[i]->VtxBuffer) {
                if ((v.col >> IM_COL32_A_SHIFT & 0xFF) != 0xFF) continue;
                auto [it, added] = boxes.try_emplace(v.col, engine::rect{v.pos.x, v.pos.y, 0, 0});
                engine::rect& b = it->second;
                const float x1 = std::max(b.x + b.w, v.pos.x), y1 = std::max(b.y + b.h, v.pos.y);
                b.x = std::min(b.x, v.pos.x);
                b.y = std::min(b.y, v.pos.y);
                b.w = x1 - b.x;
                b.h = y1 - b.y;
            }
            for (const auto& [colour, b] : boxes) {
                if (b.x <= caption.x && b.y <= caption.y && b.x + b.w >= caption.x + caption.w &&
                    b.y + b.h >= caption.y + caption.h)
                    return true;
            }
        }
        return false;
    };
    EXPECT_FALSE(opaque_cover());
    click(250, 130);
    frame(250, 130, false);
    ASSERT_TRUE(renderer.interacting());  // the list is open
    EXPECT_TRUE(opaque_cover());
}

}  // namespace
}  // namespace durnhollow
