/*
 * Holds the events as data: what each one says, what its two answers ask for and what they change.
 * A row's outcomes keep only spans over the arrays defined first, so those arrays must live as
 * long as the table. Rows are found by position: the number stored for a day, less one, is the
 * index. Moving a row therefore changes what stored numbers mean, and riots_event has to follow
 * the riots row.
 */
#include "politics/eventtable.h"

#include "core/directions.h"

namespace durnhollow {

namespace {

using how = event_change::how;

// The price stands twice, as -1000 here and as 1000 in event 1's needs, and both must change
// together. Exactly 1000 police passes and leaves 0.
constexpr std::array<event_change, 1> pay_1000_police = {{{"militarypolice", how::add, -1000}}};
// Paid together with stability_up, which gives 20 after the panel took 20 for the riots: 50 falls
// to 30 and returns to 50.
constexpr std::array<event_change, 1> pay_5000_food = {{{"food", how::add, -5000}}};
constexpr std::array<event_change, 3> bonus_production = {{
    {"food", how::add, 3000},
    {"wood", how::add, 3000},
    {"steel", how::add, 3000},
}};
// Every wall; walls may go past 100 here.
constexpr auto reinforce_walls = per_direction([](const direction& d) {
    // One change for each direction, its key composed from "wall" and the direction's key.
    return event_change{store_key::composed("wall", d.key), how::add, 10};
});
constexpr std::array<event_change, 1> take_5000_wood = {{{"wood", how::add, 5000}}};
constexpr std::array<event_change, 1> scouts_join = {{{"scoutinglegion", how::add, 500}}};
// Applied when event 6's draw is 1 to 40; from 41 to 99 the scouts stay. The need for 1000 scouts
// keeps this loss from taking the counter below zero.
constexpr std::array<event_change, 1> scouts_perish = {{{"scoutinglegion", how::add, -1000}}};
constexpr std::array<event_change, 1> pay_8000_steel = {{{"steel", how::add, -8000}}};
// Event 8 pays this on a draw of 51 to 99; a draw of 1 to 50 only shows a toast.
constexpr std::array<event_change, 1> crate_steel = {{{"steel", how::add, 5000}}};
constexpr std::array<event_change, 1> save_the_people = {{{"manpower", how::add, 2000}}};
constexpr std::array<event_change, 1> save_the_food = {{{"food", how::add, 5000}}};
// Belongs to event 10's first button although the story names the cavalry first; captions and
// answers are matched by their place in the row.
constexpr std::array<event_change, 1> grant_manpower = {{{"manpower", how::add, 3000}}};
// Done at once, whatever the research is doing.
constexpr std::array<event_change, 1> cavalry_done = {{{"cavalry", how::set, 1}}};

}  // namespace

// The declines that only close the event are the empty answer {}.
const std::array<event_row, event_count> event_table = {{
    // 1
    {"Plage outbreaks:\nConfined amongst the walls live deadly diseases.\nShould we eliminate it? (cost 1000 military "
     "police)\nOr spare our energy and risk outbreaks? (chance to reduce manpower)",
     "eliminate it",
     "spare our energy",
     {.needs = {{"militarypolice", 1000}}, .sure = {.changes = pay_1000_police}},
     {}},
    // 2
    {"Riots:\nThe peace has been disturbed by the citizen and you lost 20% stability\nSpend 5000 food?\nOr do nothing "
     "for now?",
     "Spend 5000 food",
     "do nothing for now",
     {.needs = {{"food", 5000}}, .sure = {.changes = pay_5000_food, .stability_up = true}},
     {}},
    // 3
    {"Bonus production:\nWorkers are happy and production was high today: Claim 3000 of each resource for free!",
     "Great news",
     "Great news",
     {.sure = {.changes = bonus_production}},
     {.sure = {.changes = bonus_production}}},
    // 4
    {"Wall improvements:\nNew theories in wall construction allow us to reinforce all our walls with 10% for free\nOr "
     "instead spare the resources and take 5000 wood",
     "Reinforce walls",
     "Take 5000 wood",
     {.sure = {.changes = reinforce_walls}},
     {.sure = {.changes = take_5000_wood}}},
    // 5
    {"Rising spirit of expedition:\nInspired and questioning what's outside the walls,\n500 scouting legions have "
     "joined the cause!",
     "Great news",
     "Great news",
     {.sure = {.changes = scouts_join}},
     {.sure = {.changes = scouts_join}}},
    // 6
    {"Unrest at the walls:\nTitans have been harassing the wall and civilians are unhappy, we could send 1000 scouting "
     "legion to stop the titans (+20% stability)\nOr not risk it and spare our men",
     "Send 1000 scouts",
     "Spare our men",
     {.needs = {{"scoutinglegion", 1000}},
      .gamble = {{.lost_up_to = 40,
                  .lost = {.changes = scouts_perish, .toast = "1000 Scouting legions perished...", .toast_seconds = 1},
                  .won = {.stability_up = true,
                          .toast = "Titans stopped sucessfully! +20% stability!",
                          .toast_seconds = 3}}}},
     {}},
    // 7
    {"Improved sewage systems:\nAdvances in civil engineering have discovered sewage systems for cleaner towns (+20% "
     "stability) 8000 steel,\nOr spare our resources",
     "Spend 8000 steel",
     "Spare our resources",
     {.needs = {{"steel", 8000}}, .sure = {.changes = pay_8000_steel, .stability_up = true}},
     {}},
    // 8
    {"Mysterious crate:\nThe military police found a map which reveals the location of a crate. You can send scouts to "
     "dig up the crate, but theres a chance that the noise will attract titans.\nOr keep our scouts safe",
     "Send the scouts",
     "Keep our scouts safe",
     {.gamble = {{.lost_up_to = 50,
                  .lost = {.toast = "The scouts were unable to find the treasure", .toast_seconds = 1},
                  .won = {.changes = crate_steel, .toast = "The scouts found 5000 steel!", .toast_seconds = 3}}}},
     {}},
    // 9
    {"City in flames:\nAn outer city is on fire. You can evacuate the people and gain 2000 manpower,\nOr close the "
     "gates and save 5000 food provisions",
     "Save the people",
     "Save the food",
     {.sure = {.changes = save_the_people}},
     {.sure = {.changes = save_the_food}}},
    // 10
    {"Government Scout funding:\nWe have received new funding by the government to upgrade our scouting legion,we can "
     "instantly research and unlock the cavalry horses technology,\nOr we can receive 3000 manpower",
     "3000 manpower",
     "Cavalry horses",
     {.sure = {.changes = grant_manpower}},
     {.sure = {.changes = cavalry_done}}},
}};

// Null is an ordinary result: the panel passes 0 on a day without an event and then hides the
// answers. Otherwise the pointer leads into the static table, so it stays valid.
const event_row* find_event(std::int32_t e) {
    if (e < 1 || e > event_count) return nullptr;
    // Relies on the range check: 0 would become -1 and, as size_t, a huge index.
    return &event_table[static_cast<std::size_t>(e - 1)];
}

}  // namespace durnhollow
