#include "screens/armyscreen.h"

#include <array>
#include <string>
#include <vector>

#include "army/armybuttonhandler.h"
#include "army/armypuppeteer.h"
#include "army/guardwalls.h"
#include "army/trainbuttonhandler.h"
#include "clock/puppeteer.h"
#include "core/directions.h"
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

constexpr widget_action train(std::string_view troops) {
    return {"trainbuttonhandler.train", troops};
}
constexpr widget_action command(std::string_view order) {
    return {"armybuttonhandler.command", order};
}
constexpr widget_look field_look = look::field(26);
constexpr widget_look order = look::order(22);
constexpr widget_look count = look::text(30);

// clang-format off
// Everything fits between the resource bar (to 182) and the resting toast
// (from 1090): the engine has no scrolling.
constexpr auto army_rows = std::to_array<widget_row>({
    backdrop({0.08f, 0.09f, 0.10f, 1.0f}),
    button("back", {20, 192, 130, 52}, "Back", open("main"), order),
    label("armytitle", {170, 192, 380, 52}, "Army", look::text(34)),

    // Training: one row a kind; a button's caption is the time left in its run.
    label("militarypolicename",       {20, 256, 230, 72},  "Military Police",  look::caption(24)),
    label("militarypoliceavailable",  {480, 256, 220, 72}, "Available:\n0",    look::caption(22)),
    label("scoutinglegionname",       {20, 336, 230, 72},  "Scouting Legion",  look::caption(24)),
    label("scoutinglegionavailable",  {480, 336, 220, 72}, "Available:\n0",    look::caption(22)),
    label("stationaryguardname",      {20, 416, 230, 72},  "Stationary Guard", look::caption(24)),
    label("stationaryguardavailable", {480, 416, 220, 72}, "Available:\n0",    look::caption(22)),
    button("trainmilitarypolice",  {260, 256, 200, 72}, "Train", train("militarypolice"),  order),
    button("trainscoutinglegion",  {260, 336, 200, 72}, "Train", train("scoutinglegion"),  order),
    button("trainstationaryguard", {260, 416, 200, 72}, "Train", train("stationaryguard"), order),

    // The guard order: how many guards the chosen wall should have.
    label("guardwallcaption",   {20, 622, 240, 26},  "Wall",          look::caption(18)),
    label("guardamountcaption", {276, 622, 180, 26}, "Guards wanted", look::caption(18)),
    dropdown("guard_Dropdown",       {20, 650, 240, 64},  field_look),
    field("stationaryguardamount",   {276, 650, 180, 64}, field_look),
    button("reinforce", {472, 650, 228, 64}, "Reinforce this wall", command("moveguards"), order),

    // One wall in detail.
    label("wallcaption", {20, 734, 240, 26}, "Wall in detail", look::caption(18)),
    dropdown("walldropdown", {20, 762, 240, 64}, field_look),
    label("currentlyherestationaryguards", {276, 762, 210, 64}, {}, look::caption(22)),
    label("enroute",                       {490, 762, 210, 64}, {}, look::caption(22)),

    // The expedition order.
    label("directioncaption", {20, 846, 200, 26},  "Direction",     look::caption(18)),
    label("scoutscaption",    {236, 846, 140, 26}, "Scouts",        look::caption(18)),
    label("distancecaption",  {392, 846, 120, 26}, "Distance (km)", look::caption(18)),
    dropdown("m_Dropdown",            {20, 874, 200, 64},  field_look),
    field("scoutinglegionamount",     {236, 874, 140, 64}, field_look),
    field("scoutinglegiondistance",   {392, 874, 120, 64}, field_look),
    button("sendexpedition", {528, 874, 172, 64}, "Send on expedition", command("expedition"), order),

    button("expeditionsbutton", {20, 972, 330, 64},  "Expedition reports", open("expeditions"), order),
    button("policebutton",      {370, 972, 330, 64}, "Police duty",        open("police"),      order),
});
// clang-format on

// Guards standing on each wall, a column a direction in the directions' order.
layout_rows wall_rows() {
    layout_rows rows;
    rows.add(label("wallsheader", {20, 500, 680, 32}, "Guards on the walls", look::caption(22)));
    constexpr float column = 170;
    for (std::size_t i = 0; i < directions.size(); ++i) {
        const direction& d = directions[i];
        const float x = 20 + column * static_cast<float>(i);
        const std::string key(d.key);
        rows.add(label(rows.own(key + "name"), {x, 536, column, 28}, d.name, look::caption(20)));
        rows.add(label(rows.own("guards" + key), {x, 566, column, 44}, "0", count));
    }
    return rows;
}

std::vector<std::string> direction_options() {
    std::vector<std::string> names;
    for (const direction& d : directions) names.emplace_back(d.name);
    return names;
}

void offer(engine::screen& screen, const std::string& dropdown, std::vector<std::string> options) {
    engine::widget* w = screen.find(dropdown);
    w->set_options(std::move(options));
    w->select(0);
}

}  // namespace

void build_army_screen(engine::screen& screen, game& g) {
    build_layout(screen, army_rows);
    build_layout(screen, wall_rows());
    std::vector<std::string> walls;
    walls.reserve(guard_walls.size());
    for (const guard_wall& w : guard_walls) walls.emplace_back(w.option);
    offer(screen, "guard_Dropdown", walls);
    offer(screen, "walldropdown", walls);
    offer(screen, "m_Dropdown", direction_options());

    add_resource_bar(screen);
    build_layout(screen, loading_cover);
    add_toast_panel(screen);

    screen.attach<puppeteer>(g, screen, puppeteer_options{.tutorial = startgame});
    screen.attach<armybuttonhandler>(g, screen);
    screen.attach<trainbuttonhandler>(g, screen);
    screen.attach<armypuppeteer>(g, screen);
    screen.attach<menubuttonhandler>(g, screen);
    musicscript::place(g, music_tracks::background);
}

}  // namespace durnhollow
