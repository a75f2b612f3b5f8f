#include "screens/achievementsscreen.h"

#include <array>

#include "screens/layouttable.h"
#include "screens/palette.h"
#include "screens/toastpanel.h"
#include "ui/achievementspuppeteer.h"
#include "ui/menubuttonhandler.h"
#include "ui/musicscript.h"
#include "ui/musictracks.h"
#include "ui/referralbuttonhandler.h"

namespace durnhollow {

namespace {

using kind = engine::widget_kind;
using engine::text_align;

using palette::card;
using palette::dim_ink;
using palette::ink;
constexpr engine::color plate = palette::order_plate;
constexpr engine::color gold_plate{0.46f, 0.34f, 0.12f, 0.96f};

constexpr widget_look text(float size, text_align align = text_align::left, engine::color colour = ink) {
    return {.font_size = size, .align = align, .text_color = colour};
}

constexpr auto header_rows = std::to_array<widget_row>({
    {"background", kind::image, {0, 0, 720, 1280}, {}, {}, {}, {.tint = {0.08f, 0.08f, 0.10f, 1.0f}}},
    {"title", kind::label, {40, 30, 640, 80}, {}, {}, "Achievements", text(46, text_align::center)},
    {"statscard", kind::image, {12, 120, 696, 220}, {}, {}, {}, {.tint = card}},
    {"titanscaption", kind::label, {36, 132, 420, 46}, {}, {}, "Titans slain", text(28, text_align::left, dim_ink)},
    {"totaltitanskilled", kind::label, {460, 132, 224, 46}, {}, {}, "0", text(30, text_align::right)},
    {"daycaption", kind::label, {36, 182, 420, 46}, {}, {}, "Day of this game", text(28, text_align::left, dim_ink)},
    {"daystat", kind::label, {460, 182, 224, 46}, {}, {}, "1", text(30, text_align::right)},
    {"agecaption", kind::label, {36, 232, 420, 46}, {}, {}, "Highest age", text(28, text_align::left, dim_ink)},
    {"highestage", kind::label, {460, 232, 224, 46}, {}, {}, "1", text(30, text_align::right)},
    {"expeditionscaption",
     kind::label,
     {36, 282, 420, 46},
     {},
     {},
     "Expeditions sent",
     text(28, text_align::left, dim_ink)},
    {"totalexpeditions", kind::label, {460, 282, 224, 46}, {}, {}, "0", text(30, text_align::right)},
});

// One achievement's card, its top at y: the icon, the name plate (lit once
// awarded) and the description that "Completed!" replaces.
struct achievement_card {
    std::string_view plate, icon_widget, icon, button, name, desc, description;
};

constexpr std::array<widget_row, 4> card_rows(const achievement_card& c, float y) {
    return {{
        {c.plate, kind::image, {12, y, 696, 140}, {}, {}, {}, {.tint = card}},
        {c.icon_widget, kind::image, {28, y + 14, 112, 112}, {}, c.icon},
        {c.button,
         kind::button,
         {156, y + 12, 536, 54},
         {},
         {},
         c.name,
         {.font_size = 28, .text_color = ink, .plate = gold_plate}},
        {c.desc, kind::label, {156, y + 72, 536, 60}, {}, {}, c.description, text(24, text_align::left, dim_ink)},
    }};
}

constexpr achievement_card fortnight{"achievement1card",
                                     "achievement1icon",
                                     "achievement_fortnight",
                                     "achievement1",
                                     "Fourteen Dawns",
                                     "achievement1desc",
                                     "Keep the city standing until the fourteenth day."};
constexpr achievement_card slayer{
    "achievement2card", "achievement2icon", "achievement_slayer",           "achievement2",
    "Titanbane",        "achievement2desc", "Slay 3000 titans in one game."};
constexpr achievement_card flight{"achievement3card",
                                  "achievement3icon",
                                  "achievement_flight",
                                  "achievement3",
                                  "Into the Air",
                                  "achievement3desc",
                                  "Research Vertical Maneuvering Equipment."};
constexpr achievement_card powder{"achievement4card", "achievement4icon", "achievement_powder", "achievement4",
                                  "Black Powder",     "achievement4desc", "Research gunpowder."};

constexpr auto fortnight_rows = card_rows(fortnight, 356);
constexpr auto slayer_rows = card_rows(slayer, 506);
constexpr auto flight_rows = card_rows(flight, 656);
constexpr auto powder_rows = card_rows(powder, 806);

constexpr auto referral_rows = std::to_array<widget_row>({
    {"referralcaption",
     kind::label,
     {24, 956, 672, 40},
     {},
     {},
     "Your referral link: share it with a friend",
     text(24, text_align::left, dim_ink)},
    // As wide as the cards and small enough to show the whole link.
    {"referral", kind::input_field, {12, 1000, 696, 60}, {}, {}, {}, text(20)},
    {"copylink",
     kind::button,
     {24, 1066, 330, 76},
     {},
     {},
     "Copy the link",
     {.font_size = 28, .text_color = ink, .plate = plate},
     {"referralbuttonhandler.copylink"}},
    {"back",
     kind::button,
     {366, 1066, 330, 76},
     {},
     {},
     "Back",
     {.font_size = 28, .text_color = ink, .plate = plate},
     {"menubuttonhandler.open", "main"}},
});

}  // namespace

void build_achievements_screen(engine::screen& screen, game& g) {
    build_layout(screen, header_rows);
    build_layout(screen, fortnight_rows);
    build_layout(screen, slayer_rows);
    build_layout(screen, flight_rows);
    build_layout(screen, powder_rows);
    build_layout(screen, referral_rows);
    // Selectable, not editable: the link is there to be copied.
    if (engine::widget* field = screen.find("referral"); field != nullptr) field->set_interactable(false);
    // Below the copy button and the way back, so that a message never hides them.
    add_toast_panel(screen, 1148.0f);

    screen.attach<achievementspuppeteer>(g, screen);
    screen.attach<referralbuttonhandler>(g, screen);
    screen.attach<menubuttonhandler>(g, screen);
    musicscript::place(g, music_tracks::background);
}

}  // namespace durnhollow
