#include "screens/economyscreen.h"

#include <array>
#include <string>

#include "clock/puppeteer.h"
#include "economy/economypuppeteer.h"
#include "economy/upgradebuttonhandler.h"
#include "journal/runningtimers.h"
#include "journal/timerwatch.h"
#include "screens/layouttable.h"
#include "screens/palette.h"
#include "screens/resourcebar.h"
#include "screens/timerbars.h"
#include "screens/toastpanel.h"
#include "ui/menubuttonhandler.h"
#include "ui/musicscript.h"
#include "ui/musictracks.h"
#include "ui/tutorial.h"

namespace durnhollow {

namespace {

// clang-format off
// Everything stands between the resource bar (to 182) and the shown toast
// (from 1090): the engine has no scrolling.
constexpr auto header_rows = std::to_array<widget_row>({
    backdrop({0.09f, 0.08f, 0.07f, 1.0f}),
    button("back", {20, 192, 130, 52}, "Back", open("main"), look::order(24)),
    label("economytitle", {440, 192, 260, 52}, "Economy", look::text(34).right()),
});
// clang-format on

// A building and the two resources it is paid in; its widgets are named
// after it ("farmscard", "farmswoodcost"...).
struct building_card {
    std::string_view building, first, second;
    float top;
};
constexpr std::array<building_card, 3> building_cards = {{
    {"farms", "wood", "steel", 256},
    {"camps", "food", "steel", 532},
    {"foundries", "food", "wood", 808},
}};

// One building's card; the button's caption is a label of its own above the
// button, so that the panel can write it.
void card_rows(layout_rows& rows, const building_card& c) {
    const std::string b(c.building);
    auto name = [&](const std::string& part) { return rows.own(b + part); };
    const std::string first(c.first);
    const std::string second(c.second);
    const float y = c.top;
    const widget_look value = look::text(26).left();
    const widget_look caption = look::caption(22).left();
    // clang-format off
    rows.add(plate(name("card"), {12, y, 696, 264}, palette::card));
    rows.add(picture(name("picture"), {28, y + 16, 120, 120}, rows.own("building_" + b)));
    rows.add(label(name("desc"), {164, y + 12, 532, 88}, {}, value));
    // Why a press now would do nothing, where the player can see why.
    rows.add(label(name("reason"), {164, y + 102, 532, 40}, {}, look::text(22).left().in(palette::warning_ink)));
    rows.add(label(name("costcaption"), {28, y + 150, 104, 44}, "Cost", caption));
    rows.add(picture(name(first + "icon"), {136, y + 152, 40, 40}, rows.own("icon_" + first)));
    rows.add(label(name(first + "cost"), {182, y + 150, 120, 44}, {}, value));
    rows.add(picture(name(second + "icon"), {308, y + 152, 40, 40}, rows.own("icon_" + second)));
    rows.add(label(name(second + "cost"), {354, y + 150, 120, 44}, {}, value));
    rows.add(label(name("timecaption"), {28, y + 204, 104, 44}, "Time", caption));
    rows.add(label(name("timetobuild"), {136, y + 204, 338, 44}, {}, value));
    rows.add(button(name("upgrade"), {490, y + 150, 206, 98}, {}, {"upgradebuttonhandler.upgradebuilding", c.building}, widget_look{}.on(palette::order_plate)));
    rows.add(label(name("buttontext"), {490, y + 150, 206, 98}, "Upgrade", look::text(26)));
    add_timer_bar(rows, name("bar"), {502, y + 232, 182, 7});
    // clang-format on
}

// The tutorial points up at the stability counter from here.
constexpr auto pointer_rows = std::to_array<widget_row>({
    sprite("arrow1", {312, 176, 96, 96}, "arrow_up"),
});

}  // namespace

void build_economy_screen(engine::screen& screen, game& g) {
    build_layout(screen, header_rows);
    layout_rows cards;
    for (const building_card& c : building_cards) card_rows(cards, c);
    build_layout(screen, cards);
    add_resource_bar(screen);
    build_layout(screen, pointer_rows);
    build_layout(screen, loading_cover);
    add_toast_panel(screen);

    screen.attach<puppeteer>(g, screen, puppeteer_options{.hides_first_pointer = true, .tutorial = startgame});
    screen.attach<upgradebuttonhandler>(g, screen);
    screen.attach<economypuppeteer>(g, screen);
    timer_bars& bars = attach_timer_bars(screen, g);
    for (std::size_t i = 0; i < building_cards.size(); ++i) {
        bars.add(std::string(building_cards[i].building) + "bar", timers::upgrades[i]);
    }
    screen.attach<timer_watch>(g);
    screen.attach<menubuttonhandler>(g, screen);
    musicscript::place(g, music_tracks::background);
}

}  // namespace durnhollow
