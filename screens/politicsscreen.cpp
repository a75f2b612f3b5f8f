#include "screens/politicsscreen.h"

#include <array>

#include "clock/puppeteer.h"
#include "politics/politicsbuttonhandler.h"
#include "politics/politicspuppeteer.h"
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

using palette::dim_ink;
using palette::ink;
using palette::order_plate;
constexpr engine::color card_plate{0.20f, 0.15f, 0.11f, 0.96f};
using palette::field_plate;

constexpr widget_action open(std::string_view action) {
    return {"menubuttonhandler.open", action};
}
constexpr widget_action choose(std::string_view ideology) {
    return {"politicsbuttonhandler.ideologychoice", ideology};
}
constexpr widget_action conscript(std::string_view level) {
    return {"politicsbuttonhandler.conscription", level};
}
constexpr widget_look text(float size, engine::color colour = ink, text_align align = text_align::center) {
    return {.font_size = size, .align = align, .text_color = colour};
}
constexpr widget_look order(float size = 24) {
    return {.font_size = size, .text_color = ink, .plate = order_plate};
}

// One ideology's card: the button is the whole card; its emblem and words are
// drawn over it and let the press through. The button carries the ideology's name.
struct card_names {
    std::string_view button, emblem, picture, name, words_widget, words;
};

constexpr std::array<widget_row, 4> card_rows(const card_names& n, float x) {
    return {{
        {n.button, kind::button, {x, 300, 216, 256}, {}, {}, {}, {.plate = card_plate}, choose(n.button)},
        {n.emblem, kind::sprite, {x + 43, 310, 130, 130}, {}, n.picture},
        {n.name, kind::label, {x, 444, 216, 40}, {}, {}, n.button, text(26)},
        {n.words_widget, kind::label, {x + 8, 486, 200, 62}, {}, {}, n.words, text(18, dim_ink)},
    }};
}

// The words under each name say what the choice does.
constexpr card_names collectivism{"Collectivism",        "collectivismemblem",
                                  "emblem_collectivism", "collectivismname",
                                  "collectivismwords",   "Stability set to 50\nConscription to level 5"};
constexpr card_names democracy{"Democracy",     "democracyemblem", "emblem_democracy",
                               "democracyname", "democracywords",  "Stability kept\nConscription to level 3"};
constexpr card_names monarchy{"Monarchy",     "monarchyemblem", "emblem_monarchy",
                              "monarchyname", "monarchywords",  "Stability set to 70\nConscription to level 5"};

// Everything stands between the resource bar (to 182) and the shown toast
// (from 1090): the engine has no scrolling.
constexpr auto header_rows = std::to_array<widget_row>({
    {"background", kind::image, {0, 0, 720, 1280}, {}, {}, {}, {.tint = {0.09f, 0.08f, 0.08f, 1.0f}}},
    {"back", kind::button, {20, 192, 130, 52}, {}, {}, "Back", order(), open("main")},
    {"politicstitle", kind::label, {440, 192, 260, 52}, {}, {}, "Politics", text(34, ink, text_align::right)},
    {"tenminwarning", kind::label, {20, 252, 680, 40}, {}, {}, {}, text(22, dim_ink)},
});

constexpr auto lever_rows = std::to_array<widget_row>({
    // Conscription: one level at a time, each for 10 stability.
    {"conscriptionheader",
     kind::label,
     {20, 570, 680, 32},
     {},
     {},
     "Conscription: each level costs 10 stability",
     text(22, dim_ink)},
    {"one", kind::button, {20, 606, 128, 80}, {}, {}, "Level 1", order(20)},
    {"two", kind::button, {158, 606, 128, 80}, {}, {}, "Level 2\n+3000", order(20), conscript("2")},
    {"three", kind::button, {296, 606, 128, 80}, {}, {}, "Level 3\n+5000", order(20), conscript("3")},
    {"four", kind::button, {434, 606, 128, 80}, {}, {}, "Level 4\n+10000", order(20), conscript("4")},
    {"five", kind::button, {572, 606, 128, 80}, {}, {}, "Level 5\n+20000", order(20), conscript("5")},

    // The wall reclaim: scouts sent to retake the fallen ring, back in an hour.
    {"reclaimheader", kind::label, {20, 704, 680, 32}, {}, {}, "Wall reclaim", text(24)},
    {"reclaimstatus", kind::label, {20, 738, 680, 34}, {}, {}, {}, text(20, dim_ink)},
    {"scoutinglegion", kind::label, {20, 800, 220, 64}, {}, {}, "Available: 0", text(22, dim_ink)},
    {"reclaimamountcaption", kind::label, {256, 774, 180, 26}, {}, {}, "Scouts to send", text(18, dim_ink)},
    {"reclaimscoutinglegionamount",
     kind::input_field,
     {256, 800, 180, 64},
     {},
     {},
     {},
     {.font_size = 26, .text_color = ink, .plate = field_plate}},
    {"wallreclaim",
     kind::button,
     {452, 800, 248, 64},
     {},
     {},
     "Reclaim the wall",
     order(),
     {"politicsbuttonhandler.wallreclaim"}},

    // The decisions, behind the scroll; open once an ideology is fixed.
    {"decisions", kind::button, {20, 900, 680, 120}, {}, {}, "Decisions", order(28), open("decisions")},
    {"decisionsscroll", kind::sprite, {40, 910, 100, 100}, {}, "decisionsscroll"},
});

}  // namespace

void build_politics_screen(engine::screen& screen, game& g) {
    build_layout(screen, header_rows);
    build_layout(screen, card_rows(collectivism, 24));
    build_layout(screen, card_rows(democracy, 252));
    build_layout(screen, card_rows(monarchy, 480));
    build_layout(screen, lever_rows);
    add_resource_bar(screen);
    engine::widget& loading = screen.add("loading", kind::image, {0, 0, 720, 1280});
    loading.set_picture("loading");
    loading.set_active(false);
    add_toast_panel(screen);

    screen.attach<puppeteer>(g, screen, puppeteer_options{.tutorial = startgame});
    screen.attach<politicsbuttonhandler>(g, screen);
    screen.attach<politicspuppeteer>(g, screen);
    screen.attach<menubuttonhandler>(g, screen);
    musicscript::place(g, music_tracks::background);
}

}  // namespace durnhollow
