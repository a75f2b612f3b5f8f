#include "screens/armyscreen.h"

#include <array>
#include <string>
#include <vector>

#include "army/armybuttonhandler.h"
#include "army/armypuppeteer.h"
#include "army/guardwalls.h"
#include "army/trainbuttonhandler.h"
#include "clock/puppeteer.h"
#include "screens/layouttable.h"
#include "screens/palette.h"
#include "screens/resourcebar.h"
#include "screens/toastpanel.h"
#include "ui/menubuttonhandler.h"
#include "ui/musicscript.h"
#include "ui/musictracks.h"
#include "ui/tutorial.h"

namespace durnhollow {

namespace {

using kind = engine::widget_kind;

using palette::dim_ink;
using palette::field_plate;
using palette::ink;
using palette::order_plate;

constexpr widget_action open(std::string_view action) {
    return {"menubuttonhandler.open", action};
}
constexpr widget_action train(std::string_view troops) {
    return {"trainbuttonhandler.train", troops};
}
constexpr widget_action command(std::string_view order) {
    return {"armybuttonhandler.command", order};
}
constexpr widget_look caption(float size = 22) {
    return {.font_size = size, .text_color = dim_ink};
}
constexpr widget_look field() {
    return {.font_size = 26, .text_color = ink, .plate = field_plate};
}
constexpr widget_look order() {
    return {.font_size = 22, .text_color = ink, .plate = order_plate};
}

// Everything fits between the resource bar (to 182) and the resting toast
// (from 1090): the engine has no scrolling.
constexpr auto army_rows = std::to_array<widget_row>({
    {"background", kind::image, {0, 0, 720, 1280}, {}, {}, {}, {.tint = {0.08f, 0.09f, 0.10f, 1.0f}}},
    {"back", kind::button, {20, 192, 130, 52}, {}, {}, "Back", order(), open("main")},
    {"armytitle", kind::label, {170, 192, 380, 52}, {}, {}, "Army", {.font_size = 34, .text_color = ink}},

    // Training: one row a kind; a button's caption is the time left in its run.
    {"militarypolicename", kind::label, {20, 256, 230, 72}, {}, {}, "Military Police", caption(24)},
    {"militarypoliceavailable", kind::label, {480, 256, 220, 72}, {}, {}, "Available:\n0", caption()},
    {"scoutinglegionname", kind::label, {20, 336, 230, 72}, {}, {}, "Scouting Legion", caption(24)},
    {"scoutinglegionavailable", kind::label, {480, 336, 220, 72}, {}, {}, "Available:\n0", caption()},
    {"stationaryguardname", kind::label, {20, 416, 230, 72}, {}, {}, "Stationary Guard", caption(24)},
    {"stationaryguardavailable", kind::label, {480, 416, 220, 72}, {}, {}, "Available:\n0", caption()},
    {"trainmilitarypolice", kind::button, {260, 256, 200, 72}, {}, {}, "Train", order(), train("militarypolice")},
    {"trainscoutinglegion", kind::button, {260, 336, 200, 72}, {}, {}, "Train", order(), train("scoutinglegion")},
    {"trainstationaryguard", kind::button, {260, 416, 200, 72}, {}, {}, "Train", order(), train("stationaryguard")},

    // Guards standing on each wall.
    {"wallsheader", kind::label, {20, 500, 680, 32}, {}, {}, "Guards on the walls", caption()},
    {"northname", kind::label, {20, 536, 170, 28}, {}, {}, "North", caption(20)},
    {"eastname", kind::label, {190, 536, 170, 28}, {}, {}, "East", caption(20)},
    {"southname", kind::label, {360, 536, 170, 28}, {}, {}, "South", caption(20)},
    {"westname", kind::label, {530, 536, 170, 28}, {}, {}, "West", caption(20)},
    {"guardsnorth", kind::label, {20, 566, 170, 44}, {}, {}, "0", {.font_size = 30, .text_color = ink}},
    {"guardseast", kind::label, {190, 566, 170, 44}, {}, {}, "0", {.font_size = 30, .text_color = ink}},
    {"guardssouth", kind::label, {360, 566, 170, 44}, {}, {}, "0", {.font_size = 30, .text_color = ink}},
    {"guardswest", kind::label, {530, 566, 170, 44}, {}, {}, "0", {.font_size = 30, .text_color = ink}},

    // The guard order: how many guards the chosen wall should have.
    {"guardwallcaption", kind::label, {20, 622, 240, 26}, {}, {}, "Wall", caption(18)},
    {"guardamountcaption", kind::label, {276, 622, 180, 26}, {}, {}, "Guards wanted", caption(18)},
    {"guard_Dropdown", kind::dropdown, {20, 650, 240, 64}, {}, {}, {}, field()},
    {"stationaryguardamount", kind::input_field, {276, 650, 180, 64}, {}, {}, {}, field()},
    {"reinforce", kind::button, {472, 650, 228, 64}, {}, {}, "Reinforce this wall", order(), command("moveguards")},

    // One wall in detail.
    {"wallcaption", kind::label, {20, 734, 240, 26}, {}, {}, "Wall in detail", caption(18)},
    {"walldropdown", kind::dropdown, {20, 762, 240, 64}, {}, {}, {}, field()},
    {"currentlyherestationaryguards", kind::label, {276, 762, 210, 64}, {}, {}, {}, caption()},
    {"enroute", kind::label, {490, 762, 210, 64}, {}, {}, {}, caption()},

    // The expedition order.
    {"directioncaption", kind::label, {20, 846, 200, 26}, {}, {}, "Direction", caption(18)},
    {"scoutscaption", kind::label, {236, 846, 140, 26}, {}, {}, "Scouts", caption(18)},
    {"distancecaption", kind::label, {392, 846, 120, 26}, {}, {}, "Distance (km)", caption(18)},
    {"m_Dropdown", kind::dropdown, {20, 874, 200, 64}, {}, {}, {}, field()},
    {"scoutinglegionamount", kind::input_field, {236, 874, 140, 64}, {}, {}, {}, field()},
    {"scoutinglegiondistance", kind::input_field, {392, 874, 120, 64}, {}, {}, {}, field()},
    {"sendexpedition", kind::button, {528, 874, 172, 64}, {}, {}, "Send on expedition", order(), command("expedition")},

    {"expeditionsbutton", kind::button, {20, 972, 330, 64}, {}, {}, "Expedition reports", order(), open("expeditions")},
    {"policebutton", kind::button, {370, 972, 330, 64}, {}, {}, "Police duty", order(), open("police")},
});

void offer(engine::screen& screen, const std::string& dropdown, std::vector<std::string> options) {
    engine::widget* w = screen.find(dropdown);
    w->set_options(std::move(options));
    w->select(0);
}

}  // namespace

void build_army_screen(engine::screen& screen, game& g) {
    build_layout(screen, army_rows);
    std::vector<std::string> walls;
    walls.reserve(guard_walls.size());
    for (const guard_wall& w : guard_walls) walls.emplace_back(w.option);
    offer(screen, "guard_Dropdown", walls);
    offer(screen, "walldropdown", walls);
    offer(screen, "m_Dropdown", {"North", "East", "South", "West"});

    add_resource_bar(screen);
    engine::widget& loading = screen.add("loading", kind::image, {0, 0, 720, 1280});
    loading.set_picture("loading");
    loading.set_active(false);
    add_toast_panel(screen);

    screen.attach<puppeteer>(g, screen, puppeteer_options{.tutorial = startgame});
    screen.attach<armybuttonhandler>(g, screen);
    screen.attach<trainbuttonhandler>(g, screen);
    screen.attach<armypuppeteer>(g, screen);
    screen.attach<menubuttonhandler>(g, screen);
    musicscript::place(g, music_tracks::background);
}

}  // namespace durnhollow
