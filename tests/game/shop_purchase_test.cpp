/*
 * Tests what the shop sells, at what price, and how its buttons show it. Purchases are made in two
 * ways: by calling the rManager.localpurchase action with an item's name, which also reaches names
 * no button carries, and by pressing the buttons. The results are read from the store, from the
 * toast and from the widgets' text and state.
 */
#include <gtest/gtest.h>

#include <string>

#include "feedback/Toast.h"
#include "state/screennames.h"
#include "tests/game/headless_game.h"

namespace durnhollow {
namespace {

using testing::headless_game;

void open_shop(headless_game& game) {
    game.open(std::string(screen_names::shop));
    game.frames(1);
}

// The toast may be absent, or present but no longer showing, so both are ruled out before its text
// is compared.
bool toasting(const headless_game& game, const std::string& text) {
    return game.toast() != nullptr && game.toast()->isToasting() && game.toast()->text() == text;
}

// Accepts whatever text is showing, so that a purchase that did not happen can be checked to have
// said nothing at all.
bool any_toast(const headless_game& game) {
    return game.toast() != nullptr && game.toast()->isToasting();
}

TEST(shop, purchases_at_their_boundaries) {
    struct row {
        const char* item;
        std::int32_t prism;
        std::string_view key;  // the key the item changes
        std::int32_t before;
        std::int32_t prism_after;
        std::int32_t after;
    };
    // A resource costs 100 prisms and adds 10000: steel with 250 prisms goes to 150 prisms and
    // from 7 to 10007. The skin costs 400 and sets its key to 1. Rows with 99 and 399 prisms sit
    // one below each price.
    const row rows[] = {
        {"wood", 100, "wood", 5000, 0, 15000},
        {"wood", 99, "wood", 5000, 99, 5000},
        {"food", 100, "food", 0, 0, 10000},
        {"steel", 250, "steel", 7, 150, 10007},
        {"food", 0, "food", 5000, 0, 5000},
        // No upper limit of its own: 10000 more on whatever is held.
        {"food", 100, "food", 1000000, 0, 1010000},
        {"christmasmap2020", 400, "christmasmap2020", 0, 0, 1},
        {"christmasmap2020", 399, "christmasmap2020", 0, 399, 0},
        {"christmasmap2020", 1000, "christmasmap2020", 0, 600, 1},
        // Not in the catalogue: ignored, whatever is held.
        {"Food", 1000, "food", 5000, 1000, 5000},
        {"prism", 1000, "prism", 1000, 1000, 1000},
        {"", 1000, "food", 5000, 1000, 5000},
    };
    for (const row& r : rows) {
        headless_game game;
        open_shop(game);
        game.store().setInt("prism", r.prism);
        // In the "prism" row this writes the same key again, with the same 1000.
        game.store().setInt(r.key, r.before);
        game.screen().call("rManager.localpurchase", r.item);
        // A purchase is recognised by the prisms having changed, so the rows need no column of
        // their own for it.
        const bool bought = r.prism_after != r.prism;
        const std::string c = std::string("\"") + r.item + "\" with " + std::to_string(r.prism) + " prisms";
        EXPECT_EQ(game.store().getInt("prism"), r.prism_after) << c;
        EXPECT_EQ(game.store().getInt(r.key), r.after) << c;
        EXPECT_EQ(toasting(game, "purchase successful"), bought) << c;
        EXPECT_EQ(any_toast(game), bought) << c;
        if (bought) {
            EXPECT_FLOAT_EQ(game.toast()->duration(), 1.0f) << c;
        }
    }
}

TEST(shop, the_owned_skin_is_not_sold_again) {
    headless_game game;
    // Enough for the skin twice over, so the refusal can only come from owning it and not from the
    // price.
    game.store().setInt("prism", 800);
    game.store().setInt("christmasmap2020", 1);
    open_shop(game);
    game.screen().call("rManager.localpurchase", "christmasmap2020");
    EXPECT_EQ(game.store().getInt("prism"), 800);
    EXPECT_EQ(game.store().getInt("christmasmap2020"), 1);
    EXPECT_FALSE(any_toast(game));
    // Resources still sell.
    game.screen().call("rManager.localpurchase", "steel");
    EXPECT_EQ(game.store().getInt("prism"), 700);
}

TEST(shop, the_skin_button_is_off_while_the_skin_is_owned) {
    headless_game game;
    game.store().setInt("prism", 450);
    open_shop(game);
    // This reference is used while the same opening of the shop lasts. After the shop is opened
    // again the widget is looked up anew.
    engine::widget& skin = game.widget("buyskin");
    EXPECT_TRUE(skin.pressable());
    EXPECT_EQ(skin.text(), "400 prisms");
    skin.press();
    EXPECT_EQ(game.store().getInt("prism"), 50);
    game.frames(1);
    EXPECT_FALSE(skin.pressable());
    EXPECT_EQ(skin.text(), "Owned");
    EXPECT_EQ(game.widget("prismsheld").text(), "50");
    // Owned when the shop opens, too; and free again once it is not.
    open_shop(game);
    EXPECT_FALSE(game.widget("buyskin").pressable());
    game.store().setInt("christmasmap2020", 0);
    game.frames(1);
    // Only 50 prisms are left, too few for the price of 400, and the button is on all the same:
    // owning the skin is what had turned it off.
    EXPECT_TRUE(game.widget("buyskin").pressable());
    EXPECT_EQ(game.widget("buyskin").text(), "400 prisms");
}

TEST(shop, every_button_passes_its_item) {
    struct row {
        const char* button;
        std::string_view key;
        std::int32_t after;
    };
    const row rows[] = {
        {"buyfood", "food", 15000},
        {"buywood", "wood", 15000},
        {"buysteel", "steel", 15000},
        {"buyskin", "christmasmap2020", 1},
    };
    for (const row& r : rows) {
        headless_game game;
        game.store().setInt("food", 5000);
        game.store().setInt("wood", 5000);
        game.store().setInt("steel", 5000);
        // Pays for the skin exactly, and for any of the resources with prisms to spare.
        game.store().setInt("prism", 400);
        open_shop(game);
        engine::widget& button = game.widget(r.button);
        ASSERT_TRUE(button.pressable()) << r.button;
        button.press();
        EXPECT_EQ(game.store().getInt(r.key), r.after) << r.button;
        EXPECT_TRUE(toasting(game, "purchase successful")) << r.button;
    }
}

TEST(shop, a_price_the_prisms_held_cannot_pay_is_warned) {
    // The amounts lie on both sides of the two prices: 99 warns on food and skin, 100 and 399 on
    // the skin alone, 400 on neither.
    for (const std::int32_t prisms : {0, 99, 100, 399, 400}) {
        SCOPED_TRACE(prisms);
        headless_game game;
        game.store().setInt("prism", prisms);
        open_shop(game);
        game.frames(1);
        EXPECT_EQ(game.widget("buyfood").warned(), prisms < 100);
        EXPECT_EQ(game.widget("buyskin").warned(), prisms < 400);
        // The warning does not disable the button: it can be pressed even with 0 prisms.
        EXPECT_TRUE(game.widget("buyfood").pressable());
    }
}

}  // namespace
}  // namespace durnhollow
