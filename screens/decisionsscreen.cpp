#include "screens/decisionsscreen.h"

#include <array>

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

using kind = engine::widget_kind;
using engine::text_align;

using palette::card;
using palette::dim_ink;
using palette::ink;
using palette::order_plate;
constexpr engine::color decree_plate{0.24f, 0.16f, 0.22f, 0.96f};

constexpr widget_look text(float size, text_align align = text_align::left, engine::color colour = ink) {
    return {.font_size = size, .align = align, .text_color = colour};
}
constexpr widget_look answer() {
    return {.plate = order_plate};
}
constexpr widget_look decree() {
    return {.font_size = 20, .align = text_align::left, .text_color = ink, .plate = decree_plate};
}
constexpr widget_action eventdecision(std::string_view answer) {
    return {"decisionbuttonhandler.eventdecision", answer};
}
constexpr widget_action decision(std::string_view which) {
    return {"decisionbuttonhandler.decision", which};
}

// Everything stands above the shown toast (from 1090): the engine has no
// scrolling. An answer's caption is a label of its own above its button, so
// that the panel can write it.
constexpr auto decisions_rows = std::to_array<widget_row>({
    {"background", kind::image, {0, 0, 720, 1280}, {}, {}, {}, {.tint = {0.09f, 0.08f, 0.07f, 1.0f}}},
    {"back",
     kind::button,
     {20, 24, 130, 52},
     {},
     {},
     "Back",
     {.font_size = 24, .text_color = ink, .plate = order_plate},
     {"menubuttonhandler.open", "main"}},
    {"decisionstitle", kind::label, {440, 24, 260, 52}, {}, {}, "Decisions", text(34, text_align::right)},

    // The day's event.
    {"eventcard", kind::image, {12, 92, 696, 436}, {}, {}, {}, {.tint = card}},
    {"eventcaption",
     kind::label,
     {28, 100, 664, 36},
     {},
     {},
     "On your desk today",
     text(22, text_align::left, dim_ink)},
    {"eventdesc",
     kind::label,
     {28, 140, 664, 280},
     {},
     {},
     "No news reaches your desk today.\nThe first ten days of the siege are behind us.",
     text(24)},
    {"option1", kind::button, {28, 432, 322, 84}, {}, {}, {}, answer(), eventdecision("one")},
    {"option1text", kind::label, {28, 432, 322, 84}, {}, {}, {}, text(24, text_align::center)},
    {"option2", kind::button, {370, 432, 322, 84}, {}, {}, {}, answer(), eventdecision("two")},
    {"option2text", kind::label, {370, 432, 322, 84}, {}, {}, {}, text(24, text_align::center)},

    // The decrees, each issued once a game.
    {"decreescaption", kind::label, {28, 540, 160, 36}, {}, {}, "Decrees", text(26, text_align::left, dim_ink)},
    {"decisionsstatus", kind::label, {188, 540, 504, 36}, {}, {}, {}, text(20, text_align::right, dim_ink)},
    {"decision1",
     kind::button,
     {12, 582, 342, 112},
     {},
     {},
     "War requisition\nneeds 30 stability: -20 stability, +3000 food, wood and steel; the 20 come back after a day",
     decree(),
     decision("one")},
    {"decision2",
     kind::button,
     {366, 582, 342, 112},
     {},
     {},
     "Emergency levy\nneeds 20 stability: -10 stability, +500 stationary guards",
     decree(),
     decision("two")},
    {"decision3",
     kind::button,
     {12, 704, 342, 112},
     {},
     {},
     "Great reform\nneeds 60 stability: -50 stability; after 3 days +50 stability and a level for every building",
     decree(),
     decision("three")},
    {"decision4",
     kind::button,
     {366, 704, 342, 112},
     {},
     {},
     "Wall repairs\n5000 food, wood and steel: +30 to every wall, up to 100 (used up even when short)",
     decree(),
     decision("four")},
    {"decision5",
     kind::button,
     {12, 826, 696, 80},
     {},
     {},
     "Research gamble\nwith 5000 food, wood and steel in store, a chance at a technology (used up even when short)",
     decree(),
     decision("five")},
    // The sixth is the ideology's own: the panel keeps only its emblem and writes its text.
    {"decision6", kind::button, {12, 916, 696, 164}, {}, {}, {}, decree(), decision("six")},
    {"Collectivism", kind::image, {28, 928, 140, 140}, {}, "emblem_collectivism"},
    {"Democracy", kind::image, {28, 928, 140, 140}, {}, "emblem_democracy"},
    {"Monarchy", kind::image, {28, 928, 140, 140}, {}, "emblem_monarchy"},
    {"decision6text", kind::label, {184, 924, 512, 148}, {}, {}, {}, text(24)},
});

}  // namespace

void build_decisions_screen(engine::screen& screen, game& g) {
    build_layout(screen, decisions_rows);
    add_toast_panel(screen);
    screen.attach<decisionbuttonhandler>(g, screen);
    screen.attach<decisionspuppeteer>(g, screen);
    screen.attach<menubuttonhandler>(g, screen);
    musicscript::place(g, music_tracks::background);
}

}  // namespace durnhollow
