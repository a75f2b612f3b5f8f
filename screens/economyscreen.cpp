#include "screens/economyscreen.h"

#include <array>

#include "clock/puppeteer.h"
#include "economy/economypuppeteer.h"
#include "economy/upgradebuttonhandler.h"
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
using engine::text_align;

using palette::card;
using palette::dim_ink;
using palette::ink;
using palette::order_plate;

constexpr widget_look text(float size, text_align align = text_align::left, engine::color colour = ink) {
    return {.font_size = size, .align = align, .text_color = colour};
}

// Everything stands between the resource bar (to 182) and the shown toast
// (from 1090): the engine has no scrolling.
constexpr auto header_rows = std::to_array<widget_row>({
    {"background", kind::image, {0, 0, 720, 1280}, {}, {}, {}, {.tint = {0.09f, 0.08f, 0.07f, 1.0f}}},
    {"back",
     kind::button,
     {20, 192, 130, 52},
     {},
     {},
     "Back",
     {.font_size = 24, .text_color = ink, .plate = order_plate},
     {"menubuttonhandler.open", "main"}},
    {"economytitle", kind::label, {440, 192, 260, 52}, {}, {}, "Economy", text(34, text_align::right)},
});

// The names of one building's widgets, and what it is paid in.
struct card_names {
    std::string_view plate, picture_widget, picture;
    std::string_view desc;
    std::string_view costcaption, first_icon_widget, first_icon, first_cost;
    std::string_view second_icon_widget, second_icon, second_cost;
    std::string_view timecaption, time;
    std::string_view button, buttontext;
};

constexpr card_names farms{"farmscard",        "farmspicture",  "building_farms", "farmsdesc",
                           "farmscostcaption", "farmswoodicon", "icon_wood",      "farmswoodcost",
                           "farmssteelicon",   "icon_steel",    "farmssteelcost", "farmstimecaption",
                           "farmstimetobuild", "farmsupgrade",  "farmsbuttontext"};
constexpr card_names camps{"campscard",        "campspicture",  "building_camps", "campsdesc",
                           "campscostcaption", "campsfoodicon", "icon_food",      "campsfoodcost",
                           "campssteelicon",   "icon_steel",    "campssteelcost", "campstimecaption",
                           "campstimetobuild", "campsupgrade",  "campsbuttontext"};
constexpr card_names foundries{
    "foundriescard",        "foundriespicture",  "building_foundries", "foundriesdesc",
    "foundriescostcaption", "foundriesfoodicon", "icon_food",          "foundriesfoodcost",
    "foundrieswoodicon",    "icon_wood",         "foundrieswoodcost",  "foundriestimecaption",
    "foundriestimetobuild", "foundriesupgrade",  "foundriesbuttontext"};

// One building's card, its top at y; the button's caption is a label of its
// own above the button, so that the panel can write it.
constexpr std::array<widget_row, 12> card_rows(const card_names& n, float y, std::string_view action) {
    return {{
        {n.plate, kind::image, {12, y, 696, 264}, {}, {}, {}, {.tint = card}},
        {n.picture_widget, kind::image, {28, y + 16, 120, 120}, {}, n.picture},
        {n.desc, kind::label, {164, y + 12, 532, 120}, {}, {}, {}, text(26)},
        {n.costcaption, kind::label, {28, y + 150, 104, 44}, {}, {}, "Cost", text(22, text_align::left, dim_ink)},
        {n.first_icon_widget, kind::image, {136, y + 152, 40, 40}, {}, n.first_icon},
        {n.first_cost, kind::label, {182, y + 150, 120, 44}, {}, {}, {}, text(26)},
        {n.second_icon_widget, kind::image, {308, y + 152, 40, 40}, {}, n.second_icon},
        {n.second_cost, kind::label, {354, y + 150, 120, 44}, {}, {}, {}, text(26)},
        {n.timecaption, kind::label, {28, y + 204, 104, 44}, {}, {}, "Time", text(22, text_align::left, dim_ink)},
        {n.time, kind::label, {136, y + 204, 338, 44}, {}, {}, {}, text(26)},
        {n.button,
         kind::button,
         {490, y + 150, 206, 98},
         {},
         {},
         {},
         {.plate = order_plate},
         {"upgradebuttonhandler.upgradebuilding", action}},
        {n.buttontext, kind::label, {490, y + 150, 206, 98}, {}, {}, "Upgrade", text(26, text_align::center)},
    }};
}

constexpr auto farms_rows = card_rows(farms, 256, "farms");
constexpr auto camps_rows = card_rows(camps, 532, "camps");
constexpr auto foundries_rows = card_rows(foundries, 808, "foundries");

// The tutorial points up at the stability counter from here.
constexpr auto pointer_rows = std::to_array<widget_row>({
    {"arrow1", kind::sprite, {312, 176, 96, 96}, {}, "arrow_up"},
});

}  // namespace

void build_economy_screen(engine::screen& screen, game& g) {
    build_layout(screen, header_rows);
    build_layout(screen, farms_rows);
    build_layout(screen, camps_rows);
    build_layout(screen, foundries_rows);
    add_resource_bar(screen);
    build_layout(screen, pointer_rows);
    engine::widget& loading = screen.add("loading", kind::image, {0, 0, 720, 1280});
    loading.set_picture("loading");
    loading.set_active(false);
    add_toast_panel(screen);

    screen.attach<puppeteer>(g, screen, puppeteer_options{.hides_first_pointer = true, .tutorial = startgame});
    screen.attach<upgradebuttonhandler>(g, screen);
    screen.attach<economypuppeteer>(g, screen);
    screen.attach<menubuttonhandler>(g, screen);
    musicscript::place(g, music_tracks::background);
}

}  // namespace durnhollow
