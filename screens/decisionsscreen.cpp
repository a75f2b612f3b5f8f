#include "screens/decisionsscreen.h"

#include <array>

#include "clock/puppeteer.h"
#include "politics/decisionbuttonhandler.h"
#include "politics/decisionspuppeteer.h"
#include "screens/layouttable.h"
#include "screens/palette.h"
#include "screens/toastpanel.h"
#include "ui/menubuttonhandler.h"
#include "ui/musicscript.h"
#include "ui/musictracks.h"

namespace durnhollow {

namespace {

constexpr engine::color decree_plate{0.24f, 0.16f, 0.22f, 0.96f};

constexpr widget_look answer = widget_look{}.on(palette::order_plate);
constexpr widget_look decree = look::text(20).left().on(decree_plate);
constexpr widget_action eventdecision(std::string_view which) {
    return {"decisionbuttonhandler.eventdecision", which};
}
constexpr widget_action decision(std::string_view which) {
    return {"decisionbuttonhandler.decision", which};
}

// clang-format off
// Everything stands above the shown toast (from 1090): the engine has no
// scrolling. An answer's caption is a label of its own above its button, so
// that the panel can write it.
constexpr auto decisions_rows = std::to_array<widget_row>({
    backdrop({0.09f, 0.08f, 0.07f, 1.0f}),
    button("back", {20, 24, 130, 52}, "Back", open("main"), look::order(24)),
    label("decisionstitle", {440, 24, 260, 52}, "Decisions", look::text(34).right()),

    // The day's event.
    plate("eventcard", {12, 92, 696, 436}, palette::card),
    label("eventcaption", {28, 100, 664, 36}, "On your desk today", look::caption(22).left()),
    label("eventdesc", {28, 140, 664, 280}, "No news reaches your desk today.\nThe first ten days of the siege are behind us.", look::text(24).left()),
    button("option1", {28, 432, 322, 84}, {}, eventdecision("one"), answer),
    label("option1text", {28, 432, 322, 84}, {}, look::text(24)),
    button("option2", {370, 432, 322, 84}, {}, eventdecision("two"), answer),
    label("option2text", {370, 432, 322, 84}, {}, look::text(24)),

    // The decrees, each issued once a game.
    label("decreescaption", {28, 540, 160, 36}, "Decrees", look::caption(26).left()),
    label("decisionsstatus", {188, 540, 504, 36}, {}, look::caption(20).right()),
    button("decision1", {12, 582, 342, 112}, "War requisition\nneeds 30 stability: -20 stability, +3000 food, wood and steel; the 20 come back after a day", decision("one"), decree),
    button("decision2", {366, 582, 342, 112}, "Emergency levy\nneeds 20 stability: -10 stability, +500 stationary guards", decision("two"), decree),
    button("decision3", {12, 704, 342, 112}, "Great reform\nneeds 60 stability: -50 stability; after 3 days +50 stability and a level for every building", decision("three"), decree),
    button("decision4", {366, 704, 342, 112}, "Wall repairs\n5000 food, wood and steel: +30 to every wall, up to 100 (used up even when short)", decision("four"), decree),
    button("decision5", {12, 826, 696, 80}, "Research gamble\nwith 5000 food, wood and steel in store, a chance at a technology (used up even when short)", decision("five"), decree),
    // The sixth is the ideology's own: the panel keeps only its emblem and writes its text.
    button("decision6", {12, 916, 696, 164}, {}, decision("six"), decree),
    picture("Collectivism", {28, 928, 140, 140}, "emblem_collectivism"),
    picture("Democracy", {28, 928, 140, 140}, "emblem_democracy"),
    picture("Monarchy", {28, 928, 140, 140}, "emblem_monarchy"),
    label("decision6text", {184, 924, 512, 148}, {}, look::text(24).left()),
});
// clang-format on

}  // namespace

void build_decisions_screen(engine::screen& screen, game& g) {
    build_layout(screen, decisions_rows);
    add_toast_panel(screen);
    // The clock runs here too: game time goes on while the player acts.
    screen.attach<puppeteer>(g, screen);
    screen.attach<decisionbuttonhandler>(g, screen);
    screen.attach<decisionspuppeteer>(g, screen);
    screen.attach<menubuttonhandler>(g, screen);
    musicscript::place(g, music_tracks::background);
}

}  // namespace durnhollow
