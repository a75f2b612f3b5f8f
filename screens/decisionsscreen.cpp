#include "screens/decisionsscreen.h"

#include <array>
#include <string>

#include "clock/puppeteer.h"
#include "journal/runningtimers.h"
#include "journal/timerwatch.h"
#include "politics/decisionbuttonhandler.h"
#include "politics/decisionspuppeteer.h"
#include "screens/captions.h"
#include "screens/layouttable.h"
#include "screens/palette.h"
#include "screens/timerbars.h"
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
layout_rows decisions_rows() {
    layout_rows rows;
    std::array<std::string_view, 5> decree_captions;
    const std::array<std::string, 5> composed = captions::decrees();
    for (std::size_t i = 0; i < composed.size(); ++i) decree_captions[i] = rows.own(composed[i]);
    rows.add(backdrop({0.09f, 0.08f, 0.07f, 1.0f}));
    rows.add(button("back", {20, 24, 130, 52}, "Back", open("main"), look::order(24)));
    rows.add(label("decisionstitle", {440, 24, 260, 52}, "Decisions", look::text(34).right()));

    // The day's event.
    rows.add(plate("eventcard", {12, 92, 696, 436}, palette::card));
    rows.add(label("eventcaption", {28, 100, 664, 36}, "On your desk today", look::caption(22).left()));
    rows.add(label("eventdesc", {28, 140, 664, 280}, "No news reaches your desk today.\nThe first ten days of the siege are behind us.", look::text(24).left()));
    rows.add(button("option1", {28, 432, 322, 84}, {}, eventdecision("one"), answer));
    rows.add(label("option1text", {28, 432, 322, 84}, {}, look::text(24)));
    rows.add(button("option2", {370, 432, 322, 84}, {}, eventdecision("two"), answer));
    rows.add(label("option2text", {370, 432, 322, 84}, {}, look::text(24)));

    // The decrees, each issued once a game.
    rows.add(label("decreescaption", {28, 540, 160, 36}, "Decrees", look::caption(26).left()));
    rows.add(label("decisionsstatus", {188, 540, 504, 36}, {}, look::caption(20).right()));
    rows.add(button("decision1", {12, 582, 342, 112}, decree_captions[0], decision("one"), decree));
    rows.add(button("decision2", {366, 582, 342, 112}, decree_captions[1], decision("two"), decree));
    rows.add(button("decision3", {12, 704, 342, 112}, decree_captions[2], decision("three"), decree));
    rows.add(button("decision4", {366, 704, 342, 112}, decree_captions[3], decision("four"), decree));
    rows.add(button("decision5", {12, 826, 696, 80}, decree_captions[4], decision("five"), decree));
    // The sixth is the ideology's own: the panel keeps only its emblem and writes its text.
    rows.add(button("decision6", {12, 916, 696, 164}, {}, decision("six"), decree));
    rows.add(picture("Collectivism", {28, 928, 140, 140}, "emblem_collectivism"));
    rows.add(picture("Democracy", {28, 928, 140, 140}, "emblem_democracy"));
    rows.add(picture("Monarchy", {28, 928, 140, 140}, "emblem_monarchy"));
    rows.add(label("decision6text", {184, 924, 512, 148}, {}, look::text(24).left()));
    rows.add(label("decision6reason", {184, 1038, 512, 26}, {}, look::text(18).left().in(palette::warning_ink)));
    // The timers decrees leave running: stability back after 1 and 3, the
    // ideology's boost after 6 (only one of the two can run).
    add_timer_bar(rows, "decision1bar", {24, 684, 318, 6});
    add_timer_bar(rows, "decision3bar", {24, 806, 318, 6});
    add_timer_bar(rows, "capitalismbar", {24, 1068, 672, 6});
    add_timer_bar(rows, "honorablespiritbar", {24, 1068, 672, 6});
    return rows;
}
// clang-format on

}  // namespace

void build_decisions_screen(engine::screen& screen, game& g) {
    build_layout(screen, decisions_rows());
    add_toast_panel(screen);
    // The clock runs here too: game time goes on while the player acts.
    screen.attach<puppeteer>(g, screen);
    screen.attach<decisionbuttonhandler>(g, screen);
    screen.attach<decisionspuppeteer>(g, screen);
    attach_timer_bars(screen, g)
        .add("decision1bar", timers::decree_checks[0])
        .add("decision3bar", timers::decree_checks[1])
        .add("capitalismbar", timers::boosts[0])
        .add("honorablespiritbar", timers::boosts[1]);
    screen.attach<timer_watch>(g);
    screen.attach<menubuttonhandler>(g, screen);
    musicscript::place(g, music_tracks::background);
}

}  // namespace durnhollow
