#include "screens/mainscreen.h"

#include <array>

#include "clock/puppeteer.h"
#include "screens/resourcebar.h"
#include "screens/toastpanel.h"
#include "ui/menubuttonhandler.h"
#include "ui/tutorial.h"

namespace durnhollow {

void build_main_screen(engine::screen& screen, game& g) {
    using engine::widget_kind;
    engine::widget& ground = screen.add("background", widget_kind::image, {0, 0, 720, 1280});
    ground.set_color({0.09f, 0.10f, 0.08f, 1.0f});

    screen.add("mapskin", widget_kind::image, {0, 190, 720, 440}).set_picture("map");
    screen.add("mapskinbottom", widget_kind::image, {0, 630, 720, 440}).set_picture("mapbottom");

    // Titans stand at the gate they come through; battle markers on the wall.
    struct gate {
        const char* titan;
        const char* explosion;
        engine::rect marker;
    };
    const std::array<gate, 4> gates = {{
        {"titannorth", "northexplosion", {300, 196, 120, 160}},
        {"titaneast", "eastexplosion", {596, 550, 120, 160}},
        {"titansouth", "southexplosion", {300, 904, 120, 160}},
        {"titanwest", "westexplosion", {4, 550, 120, 160}},
    }};
    for (const auto& [titan, explosion, marker] : gates) {
        screen.add(titan, widget_kind::image, marker).set_picture("titan");
        screen.add(explosion, widget_kind::sprite, {marker.x, marker.y + 20, 120, 120}).set_picture("explosion");
    }

    add_resource_bar(screen);

    // Tutorial pointers: at the resource bar and at the tabs below the map.
    const std::array<engine::rect, 4> pointers = {{
        {312, 180, 96, 96}, {60, 1084, 96, 96}, {312, 1084, 96, 96}, {564, 1084, 96, 96}}};
    for (std::size_t i = 0; i < pointers.size(); ++i) {
        screen.add("arrow" + std::to_string(i + 1), widget_kind::sprite, pointers[i]).set_picture("arrow");
    }

    engine::widget& notification = screen.add("notification", widget_kind::object, {60, 420, 600, 320});
    engine::widget& plate = screen.add("notificationplate", widget_kind::image, {60, 420, 600, 320}, &notification);
    plate.set_color({0.12f, 0.10f, 0.09f, 0.95f});
    screen.add("notificationtext", widget_kind::label, {84, 440, 552, 280}, &notification);

    // Shown by the clock only while no time can be had.
    engine::widget& loading = screen.add("loading", widget_kind::image, {0, 0, 720, 1280});
    loading.set_picture("loading");
    loading.set_active(false);

    add_toast_panel(screen);
    screen.attach<puppeteer>(g, screen, puppeteer_options{.hides_pointers_and_notification = true, .tutorial = startgame});
    screen.attach<menubuttonhandler>(g, screen);
}

}  // namespace durnhollow
