/*
 * Checks that the captions are composed from the numbers in the rule tables rather than fixed in
 * the text. The first test feeds the caption functions altered rows and compares the wording, so a
 * number written into the text would show. The second opens the real screens and compares their
 * widgets with captions composed from the game's own tables, which checks the wiring between rule,
 * caption and widget.
 */
#include "screens/captions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "army/policeduties.h"
#include "economy/researchtable.h"
#include "headless_game.h"
#include "politics/politicstables.h"
#include "state/screennames.h"
#include "ui/AgeUp.h"
#include "ui/achievementtable.h"
#include "ui/shopcatalogue.h"

namespace durnhollow {
namespace {

// Looks for each part on its own, so the words between them may change freely. Every missing part
// is reported, since a failed expectation does not stop the loop.
void expect_contains(const std::string& caption, const std::vector<std::string>& parts) {
    for (const std::string& part : parts) EXPECT_NE(caption.find(part), std::string::npos) << part << " in " << caption;
}

// Throws on an unknown key, so a misspelt one fails the test with its name instead of
// dereferencing null.
const research_technology& research(std::string_view key) {
    const research_technology* t = find_research(key);
    if (t == nullptr) throw std::runtime_error("no technology " + std::string(key));
    return *t;
}

// Each kind of caption, given rows whose numbers differ from the game's,
// shows the changed numbers.
TEST(captions, follow_the_numbers_of_their_rows) {
    {
        SCOPED_TRACE("shop");
        // A copy of the row, so the changed price and amount stay out of the shop table that the
        // second test reads.
        shop_item food = shop_catalogue[0];
        food.price = 123;
        food.amount = 777;
        EXPECT_EQ(captions::shop_price(food), "123 prisms");
        EXPECT_EQ(captions::shop_amount(food), "777 food");
        EXPECT_EQ(captions::advert_offer(12), "Watch a herald's tale: 12 prisms");
    }
    {
        SCOPED_TRACE("police duty");
        // The duty is given in minutes and shown in hours: 480 / 60 is 8.
        EXPECT_EQ(captions::police_duty_order(480), "Send on duty for 8 hours");
    }
    {
        SCOPED_TRACE("conscription and ideologies");
        EXPECT_EQ(captions::conscription_header(15), "Conscription: each level costs 15 stability");
        EXPECT_EQ(captions::conscription_level({"2", 2, 3500}), "Level 2\n+3500");
        EXPECT_EQ(captions::ideology_words({"Collectivism", true, 55, 4, {}}),
                  "Stability set to 55\nConscription to level 4");
        // With the flag false the stability number is not used: the 0 in this row must not appear
        // as a stability set to 0.
        EXPECT_EQ(captions::ideology_words({"Democracy", false, 0, 2, {}}), "Stability kept\nConscription to level 2");
    }
    {
        SCOPED_TRACE("achievements");
        achievement_rule slayer = achievement_rules[1];
        slayer.threshold = 4500;
        EXPECT_EQ(captions::achievement_description(slayer), "Slay 4500 titans in one game.");
    }
    {
        SCOPED_TRACE("age up");
        expect_contains(captions::ageup_offer(650), {"for 650 prisms."});
        EXPECT_EQ(captions::ageup_button(650), "Age up\n650 prisms");
    }
    {
        SCOPED_TRACE("decrees");
        captions::decree_numbers n;
        // The first number of each pair is the stability a decree needs, the second what it costs.
        // Here 35 are needed and 25 are taken, and the caption promises the same 25 back after
        // 2880 minutes, which is 2 days.
        n.requisition = {35, 25};
        n.requisition_gain = 4000;
        n.requisition_minutes = 2880;
        n.levy = {15, 5};
        n.levy_guards = 600;
        n.reform = {70, 40};
        n.reform_minutes = 1440;
        // One number feeds two captions, so the 6000 must turn up in both the fourth and the fifth
        // decree.
        n.resources_needed = 6000;
        n.repair_strength = 40;
        n.wall_cap = 90;
        const auto decrees = captions::decrees(n);
        expect_contains(decrees[0],
                        {"needs 35 stability", "-25 stability", "+4000 food", "the 25 come back after 2 days"});
        expect_contains(decrees[1], {"needs 15 stability", "-5 stability", "+600 stationary guards"});
        expect_contains(decrees[2], {"needs 70 stability", "-40 stability", "after a day +40 stability"});
        expect_contains(decrees[3], {"6000 food", "+40 to every wall", "up to 90"});
        expect_contains(decrees[4], {"with 6000 food"});
    }
    {
        SCOPED_TRACE("research");
        // The outer braces are the array and the next pair its inner storage. These times differ
        // from the travel time on foot, so each caption shows which row it was read from.
        const std::array<travel_row, 2> faster = {{{"gascylinders2", 40}, {"gascylinders", 50}}};
        // The field engineers caption spans the rows marked true. It starts at the lowest of them,
        // 1500, and ends one scout below the unmarked 6000 row, at 5999.
        const std::array<reclaim_odds, 3> reclaim = {
            {{6000, 90, false, 99}, {3500, 50, true, 99}, {1500, 10, true, 9}}};
        // Designated initialisers must follow the order in which the members are declared, so a
        // new field goes in at its declared place.
        const captions::research_numbers n{.faster_travel = faster,
                                           .travel_on_foot = 70,
                                           .training_run = 300,
                                           .training_run_with_devices = 120,
                                           .executioner_reach = 9,
                                           .reclaim = reclaim,
                                           .recruits = {"recruitmentcamp", 1, "food", 250},
                                           .first_bonus_day = 4};
        EXPECT_EQ(captions::research_description(research("gascylinders"), n),
                  "Guards reach another wall in 50 minutes instead of 70");
        EXPECT_EQ(captions::research_description(research("gascylinders2"), n),
                  "Guards reach another wall in 40 minutes");
        // Training runs are in minutes: 120 gives the 2 hours with the devices and 300 the 5
        // without.
        EXPECT_EQ(captions::research_description(research("trainingdevices"), n),
                  "Troops train in 2 hours instead of 5");
        expect_contains(captions::research_description(research("executionerfromhell"), n), {"the last 9 titans"});
        EXPECT_EQ(captions::research_description(research("fieldengineers"), n),
                  "Wall reclaims with 1500 to 5999 scouts succeed more often");
        EXPECT_EQ(captions::research_description(research("recruitmentcamp"), n),
                  "250 food at the start of each day from day 4");
    }
}

// The screens write the composed captions, so the rules' own numbers reach
// the player.
TEST(captions, the_screens_show_the_captions_composed_from_the_rules) {
    struct shown {
        std::string_view screen;
        std::string widget;
        std::string caption;
    };
    // Called without numbers, so the decrees are composed from the defaults and not from the
    // altered set used above.
    const auto decrees = captions::decrees();
    // Table rows count from zero while widget names follow their own numbering, so decision5 pairs
    // with decrees[4] and achievement2desc with achievement_rules[1]. A reordered table needs its
    // indices here changed too.
    const std::vector<shown> cases = {
        {screen_names::shop, "buyfood", captions::shop_price(shop_catalogue[0])},
        {screen_names::shop, "woodname", captions::shop_amount(shop_catalogue[1])},
        {screen_names::shop, "advertname", captions::advert_offer(advert_reward)},
        {screen_names::police, "sendpolice", captions::police_duty_order(police_duty_minutes)},
        {screen_names::politics, "conscriptionheader", captions::conscription_header(conscription_stability_cost)},
        {screen_names::politics, "five", captions::conscription_level(conscription_levels[3])},
        {screen_names::politics, "monarchywords", captions::ideology_words(ideologies[2])},
        {screen_names::achievements, "achievement2desc", captions::achievement_description(achievement_rules[1])},
        {screen_names::main, "ageuptext", captions::ageup_offer(ageup_price)},
        {screen_names::main, "ageupconfirm", captions::ageup_button(ageup_price)},
        {screen_names::decisions, "decision1", decrees[0]},
        {screen_names::decisions, "decision5", decrees[4]},
        {screen_names::technology, "gascylindersdesc", captions::research_description(research("gascylinders"))},
        {screen_names::technology, "trainingdevicesdesc", captions::research_description(research("trainingdevices"))},
        {screen_names::technology, "fieldengineersdesc", captions::research_description(research("fieldengineers"))},
        {screen_names::technology, "recruitmentcampdesc", captions::research_description(research("recruitmentcamp"))},
    };
    for (const shown& c : cases) {
        // All rows share one expectation, so the trace names the widget that failed.
        SCOPED_TRACE(c.widget);
        testing::headless_game game;
        // Language and tutorial step are stored before the screen opens, so it is built with them
        // already in place. The expected captions are in English.
        game.store().setString("lang", "eng");
        game.store().setInt("tutorialstep", 999);
        game.open(std::string(c.screen));
        EXPECT_EQ(game.widget(c.widget).text(), c.caption);
    }
}

}  // namespace
}  // namespace durnhollow
