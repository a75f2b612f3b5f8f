#include "screens/shopscreen.h"

#include <array>

#include "screens/layouttable.h"
#include "screens/palette.h"
#include "screens/toastpanel.h"
#include "ui/AdsManager.h"
#include "ui/menubuttonhandler.h"
#include "ui/musicscript.h"
#include "ui/musictracks.h"
#include "ui/rManager.h"
#include "ui/shoppuppeteer.h"

namespace durnhollow {

namespace {

using kind = engine::widget_kind;
using engine::text_align;

using palette::card;
using palette::ink;
constexpr engine::color plate = palette::order_plate;
constexpr engine::color prism_plate{0.30f, 0.22f, 0.52f, 0.96f};

constexpr widget_look text(float size, text_align align = text_align::left, engine::color colour = ink) {
    return {.font_size = size, .align = align, .text_color = colour};
}

constexpr auto header_rows = std::to_array<widget_row>({
    {"background", kind::image, {0, 0, 720, 1280}, {}, {}, {}, {.tint = {0.08f, 0.07f, 0.10f, 1.0f}}},
    {"title", kind::label, {40, 30, 640, 80}, {}, {}, "Prism shop", text(46, text_align::center)},
    {"prismicon", kind::image, {232, 124, 56, 56}, {}, "icon_prism"},
    {"prismsheld", kind::label, {300, 124, 200, 56}, {}, {}, "0", text(36)},
});

// One item's card, its top at y; the button passes the item's name.
struct item_card {
    std::string_view plate, icon_widget, icon, name, caption, button, button_text, item;
};

constexpr std::array<widget_row, 4> card_rows(const item_card& c, float y) {
    return {{
        {c.plate, kind::image, {12, y, 696, 150}, {}, {}, {}, {.tint = card}},
        {c.icon_widget, kind::image, {32, y + 23, 104, 104}, {}, c.icon},
        {c.name, kind::label, {156, y + 16, 300, 118}, {}, {}, c.caption, text(28)},
        {c.button,
         kind::button,
         {470, y + 25, 222, 100},
         {},
         {},
         c.button_text,
         {.font_size = 28, .text_color = ink, .plate = prism_plate},
         {"rManager.localpurchase", c.item}},
    }};
}

constexpr item_card food{"foodcard",   "foodpicture", "icon_food",  "foodname",
                         "10000 food", "buyfood",     "100 prisms", "food"};
constexpr item_card wood{"woodcard",   "woodpicture", "icon_wood",  "woodname",
                         "10000 wood", "buywood",     "100 prisms", "wood"};
constexpr item_card steel{"steelcard",   "steelpicture", "icon_steel", "steelname",
                          "10000 steel", "buysteel",     "100 prisms", "steel"};
constexpr item_card skin{"skincard", "skinpicture", "shop_winter_map", "skinname", "Winter map: the city under snow",
                         "buyskin",  "400 prisms",  "christmasmap2020"};

constexpr auto food_rows = card_rows(food, 196);
constexpr auto wood_rows = card_rows(wood, 358);
constexpr auto steel_rows = card_rows(steel, 520);
constexpr auto skin_rows = card_rows(skin, 682);

constexpr auto footer_rows = std::to_array<widget_row>({
    {"advertcard", kind::image, {12, 850, 696, 150}, {}, {}, {}, {.tint = card}},
    {"advertpicture", kind::image, {32, 873, 104, 104}, {}, "shop_advert"},
    {"advertname", kind::label, {156, 866, 300, 118}, {}, {}, "Watch a herald's tale: 5 prisms", text(28)},
    {"advertbutton",
     kind::button,
     {470, 875, 222, 100},
     {},
     {},
     "Watch",
     {.font_size = 28, .text_color = ink, .plate = plate},
     {"AdsManager.PlayRewardedAd"}},
    {"back",
     kind::button,
     {195, 1020, 330, 84},
     {},
     {},
     "Back",
     {.font_size = 28, .text_color = ink, .plate = plate},
     {"menubuttonhandler.open", "main"}},
});

}  // namespace

void build_shop_screen(engine::screen& screen, game& g) {
    build_layout(screen, header_rows);
    build_layout(screen, food_rows);
    build_layout(screen, wood_rows);
    build_layout(screen, steel_rows);
    build_layout(screen, skin_rows);
    build_layout(screen, footer_rows);
    // Below the way back, so that a message never hides it.
    add_toast_panel(screen, 1112.0f);

    screen.attach<shoppuppeteer>(g, screen);
    screen.attach<rManager>(g, screen);
    screen.attach<AdsManager>(g, screen);
    screen.attach<menubuttonhandler>(g, screen);
    musicscript::place(g, music_tracks::background);
}

}  // namespace durnhollow
