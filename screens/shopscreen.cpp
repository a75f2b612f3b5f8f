#include "screens/shopscreen.h"

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "screens/captions.h"
#include "screens/layouttable.h"
#include "screens/palette.h"
#include "screens/toastpanel.h"
#include "ui/AdsManager.h"
#include "ui/menubuttonhandler.h"
#include "ui/musicscript.h"
#include "ui/musictracks.h"
#include "ui/rManager.h"
#include "ui/shopcatalogue.h"
#include "ui/shoppuppeteer.h"

namespace durnhollow {

namespace {

constexpr engine::color prism_plate{0.30f, 0.22f, 0.52f, 0.96f};

// clang-format off
constexpr auto header_rows = std::to_array<widget_row>({
    backdrop({0.08f, 0.07f, 0.10f, 1.0f}),
    label("title", {40, 30, 640, 80}, "Prism shop", look::text(46)),
    picture("prismicon", {232, 124, 56, 56}, "icon_prism"),
    label("prismsheld", {300, 124, 200, 56}, "0", look::text(36).left()),
});
// clang-format on

// How an item of the catalogue is shown: its widgets are named after `card`
// ("foodcard", "buyfood"...). A stock item's caption is its amount; an item
// one owns says what it is.
struct item_card {
    std::string_view item, card, icon, caption = {};
};
constexpr std::array<item_card, shop_catalogue.size()> item_cards = {{
    {"food", "food", "icon_food"},
    {"wood", "wood", "icon_wood"},
    {"steel", "steel", "icon_steel"},
    {"christmasmap2020", "skin", "shop_winter_map", "Winter map: the city under snow"},
}};

const item_card& card_of(const shop_item& item) {
    for (const item_card& c : item_cards) {
        if (c.item == item.item) return c;
    }
    throw std::logic_error("The shop has no card for \"" + std::string(item.item) + "\"");
}

// One card an item, 162 apart from the top; the button passes the item's
// name and shows its price.
layout_rows item_rows() {
    layout_rows rows;
    float y = 196;
    for (const shop_item& item : shop_catalogue) {
        const item_card& c = card_of(item);
        const std::string n(c.card);
        const std::string_view caption = c.caption.empty() ? rows.own(captions::shop_amount(item)) : c.caption;
        const std::string_view price = rows.own(captions::shop_price(item));
        // clang-format off
        rows.add(plate(rows.own(n + "card"), {12, y, 696, 150}, palette::card));
        rows.add(picture(rows.own(n + "picture"), {32, y + 23, 104, 104}, c.icon));
        rows.add(label(rows.own(n + "name"), {156, y + 16, 300, 118}, caption, look::text(28).left()));
        rows.add(button(rows.own("buy" + n), {470, y + 25, 222, 100}, price, {"rManager.localpurchase", item.item}, look::order(28).on(prism_plate)));
        // clang-format on
        y += 162;
    }
    return rows;
}

// The advert's card names the prisms an advert watched to its end pays.
layout_rows footer_rows() {
    layout_rows rows;
    const std::string_view advert = rows.own(captions::advert_offer(advert_reward));
    // clang-format off
    rows.add(plate("advertcard", {12, 850, 696, 150}, palette::card));
    rows.add(picture("advertpicture", {32, 873, 104, 104}, "shop_advert"));
    rows.add(label("advertname", {156, 866, 300, 118}, advert, look::text(28).left()));
    rows.add(button("advertbutton", {470, 875, 222, 100}, "Watch", {"AdsManager.PlayRewardedAd"}, look::order(28)));
    rows.add(button("back", {195, 1020, 330, 84}, "Back", open("main"), look::order(28)));
    // clang-format on
    return rows;
}

}  // namespace

void build_shop_screen(engine::screen& screen, game& g) {
    build_layout(screen, header_rows);
    build_layout(screen, item_rows());
    build_layout(screen, footer_rows());
    // Below the way back, so that a message never hides it.
    add_toast_panel(screen, 1112.0f);

    std::vector<shoppuppeteer::offer> offers;
    for (const shop_item& item : shop_catalogue) {
        offers.push_back({screen.need("buy" + std::string(card_of(item).card)), &item});
    }
    screen.attach<shoppuppeteer>(g, screen, std::move(offers));
    screen.attach<rManager>(g, screen);
    screen.attach<AdsManager>(g, screen);
    screen.attach<menubuttonhandler>(g, screen);
    musicscript::place(g, music_tracks::background);
}

}  // namespace durnhollow
