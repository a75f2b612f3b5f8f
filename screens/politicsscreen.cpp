#include "screens/politicsscreen.h"

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "clock/puppeteer.h"
#include "journal/runningtimers.h"
#include "journal/timerwatch.h"
#include "politics/politicsbuttonhandler.h"
#include "politics/politicspuppeteer.h"
#include "politics/politicstables.h"
#include "screens/captions.h"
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

constexpr engine::color card_plate{0.20f, 0.15f, 0.11f, 0.96f};

constexpr widget_action choose(std::string_view ideology) {
    return {"politicsbuttonhandler.ideologychoice", ideology};
}
constexpr widget_action conscript(std::string_view level) {
    return {"politicsbuttonhandler.conscription", level};
}

// One ideology's card: the button is the whole card, named and pressed with
// the ideology's name; its emblem and words are drawn over it and let the
// press through. The other widgets are named after it in small letters
// ("collectivismemblem"...).
struct ideology_card {
    std::string_view ideology, widgets;
    float x;
};
constexpr std::array<ideology_card, 3> ideology_cards = {{
    {"Collectivism", "collectivism", 24},
    {"Democracy", "democracy", 252},
    {"Monarchy", "monarchy", 480},
}};

// The words under each name say what the choice does.
std::string ideology_words(std::string_view ideology) {
    const ideology_row* row = find_ideology(ideology);
    if (row == nullptr) throw std::logic_error("No ideology \"" + std::string(ideology) + "\"");
    return captions::ideology_words(*row);
}

layout_rows card_rows() {
    layout_rows rows;
    for (const ideology_card& c : ideology_cards) {
        const std::string n(c.widgets);
        const float x = c.x;
        // clang-format off
        rows.add(button(c.ideology, {x, 300, 216, 256}, {}, choose(c.ideology), widget_look{}.on(card_plate)));
        rows.add(sprite(rows.own(n + "emblem"), {x + 43, 310, 130, 130}, rows.own("emblem_" + n)));
        rows.add(label(rows.own(n + "name"), {x, 444, 216, 40}, c.ideology, look::text(26)));
        rows.add(label(rows.own(n + "words"), {x + 8, 486, 200, 62}, rows.own(ideology_words(c.ideology)), look::caption(18)));
        // clang-format on
    }
    return rows;
}

// clang-format off
// Everything stands between the resource bar (to 182) and the shown toast
// (from 1090): the engine has no scrolling.
constexpr auto header_rows = std::to_array<widget_row>({
    backdrop({0.09f, 0.08f, 0.08f, 1.0f}),
    button("back", {20, 192, 130, 52}, "Back", open("main"), look::order(24)),
    label("politicstitle", {440, 192, 260, 52}, "Politics", look::text(34).right()),
    label("tenminwarning", {20, 252, 680, 40}, {}, look::caption(22)),
});

constexpr auto lever_rows = std::to_array<widget_row>({
    // The wall reclaim: scouts sent to retake the fallen ring, back in an hour.
    label("reclaimheader", {20, 704, 680, 32}, "Wall reclaim", look::text(24)),
    label("reclaimstatus", {20, 738, 680, 34}, {}, look::caption(20)),
    label("conscriptionreason", {20, 686, 680, 18}, {}, look::text(16).in(palette::warning_ink)),
    label("scoutinglegion", {20, 800, 220, 64}, "Available: 0", look::caption(22)),
    label("reclaimamountcaption", {256, 774, 180, 26}, "Scouts to send", look::caption(18)),
    field("reclaimscoutinglegionamount", {256, 800, 180, 64}, look::field(26)),
    button("wallreclaim", {452, 800, 248, 64}, "Reclaim the wall", {"politicsbuttonhandler.wallreclaim"}, look::order(24)),

    // The decisions, behind the scroll; open once an ideology is fixed.
    button("decisions", {20, 900, 680, 120}, "Decisions", open("decisions"), look::order(28)),
    sprite("decisionsscroll", {40, 910, 100, 100}, "decisionsscroll"),
});
// clang-format on

// Conscription: one level at a time, each for the same stability; a level's
// button shows the manpower it brings.
constexpr std::array<std::string_view, conscription_levels.size()> level_buttons = {"two", "three", "four", "five"};

layout_rows conscription_rows() {
    layout_rows rows;
    rows.add(label("conscriptionheader", {20, 570, 680, 32},
                   rows.own(captions::conscription_header(conscription_stability_cost)), look::caption(22)));
    rows.add(button("one", {20, 606, 128, 80}, "Level 1", {}, look::order(20)));
    for (std::size_t i = 0; i < conscription_levels.size(); ++i) {
        const conscription_row& level = conscription_levels[i];
        const float x = 158.0f + 138.0f * static_cast<float>(i);
        rows.add(button(level_buttons[i], {x, 606, 128, 80}, rows.own(captions::conscription_level(level)),
                        conscript(level.text), look::order(20)));
    }
    return rows;
}

}  // namespace

void build_politics_screen(engine::screen& screen, game& g) {
    build_layout(screen, header_rows);
    build_layout(screen, card_rows());
    build_layout(screen, conscription_rows());
    build_layout(screen, lever_rows);
    layout_rows bar;
    add_timer_bar(bar, "reclaimbar", {20, 776, 220, 8});
    build_layout(screen, bar);
    add_resource_bar(screen);
    build_layout(screen, loading_cover);
    add_toast_panel(screen);

    screen.attach<puppeteer>(g, screen, puppeteer_options{.tutorial = startgame});
    screen.attach<politicsbuttonhandler>(g, screen);
    screen.attach<politicspuppeteer>(g, screen);
    attach_timer_bars(screen, g).add("reclaimbar", timers::reclaim);
    screen.attach<timer_watch>(g);
    screen.attach<menubuttonhandler>(g, screen);
    musicscript::place(g, music_tracks::background);
}

}  // namespace durnhollow
