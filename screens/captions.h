#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "army/trainingtable.h"
#include "army/traveltable.h"
#include "clock/dailybonuses.h"
#include "core/caps.h"
#include "defence/defencetable.h"
#include "economy/researchtable.h"
#include "politics/decreetable.h"
#include "politics/politicstables.h"
#include "ui/achievementtable.h"
#include "ui/shopcatalogue.h"

namespace durnhollow::captions {

// Captions with the rules' numbers in them, composed from the rows the rules
// read, so that a number changed there shows where the player reads it.

std::string prisms(std::int32_t amount);  // "500 prisms"
// An amount of a resource the player pays: "4000 food", "1000 manpower".
std::string cost(std::int32_t amount, std::string_view resource);

// The shop: a stock item's amount ("10000 food") and every item's price.
std::string shop_amount(const shop_item& item);
std::string shop_price(const shop_item& item);
// The advert's card: "Watch a herald's tale: 5 prisms".
std::string advert_offer(std::int32_t reward);

// The police's order: "Send on duty for 6 hours".
std::string police_duty_order(std::int32_t minutes);

// Conscription's header ("each level costs 10 stability"), a level's button
// ("Level 2\n+3000") and what an ideology does to stability and conscription.
std::string conscription_header(std::int32_t stability_cost);
std::string conscription_level(const conscription_row& level);
std::string ideology_words(const ideology_row& ideology);

// An achievement won by a count: "Slay 3000 titans in one game."
std::string achievement_description(const achievement_rule& rule);

// The age-up panel's offer and its button.
std::string ageup_offer(std::int32_t price);
std::string ageup_button(std::int32_t price);

// The numbers the decrees' captions show.
struct decree_numbers {
    decree_table::stability_trade requisition = decree_table::requisition;
    decree_table::stability_trade levy = decree_table::levy;
    decree_table::stability_trade reform = decree_table::reform;
    std::int32_t requisition_gain = decree_table::requisition_gain;
    std::int32_t requisition_minutes = decree_table::requisition_minutes;
    std::int32_t levy_guards = decree_table::levy_guards;
    std::int32_t reform_minutes = decree_table::reform_minutes;
    std::int32_t resources_needed = decree_table::resources_needed;
    std::int32_t repair_strength = decree_table::repair_strength;
    std::int32_t wall_cap = durnhollow::wall_cap;
};
// Decrees 1 to 5, in order (the sixth is the ideology's, written by its panel).
std::array<std::string, 5> decrees(const decree_numbers& n = {});

// The numbers research descriptions show.
struct research_numbers {
    std::span<const travel_row> faster_travel = durnhollow::faster_travel;
    std::int32_t travel_on_foot = durnhollow::travel_on_foot;
    std::int32_t training_run = durnhollow::training_run;
    std::int32_t training_run_with_devices = durnhollow::training_run_with_devices;
    std::int32_t executioner_reach = durnhollow::executioner_reach;
    std::span<const reclaim_odds> reclaim = reclaim_table;
    daily_bonus recruits = daily_bonus_of("recruitmentcamp");
    std::int32_t first_bonus_day = durnhollow::first_bonus_day;
};
// The table's description, or for a technology that changes a number of the
// rules (the table leaves its description empty), one with that number in it.
std::string research_description(const research_technology& t, const research_numbers& n = {});

}  // namespace durnhollow::captions
