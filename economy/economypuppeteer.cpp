/*
 * Keeps the upgrade cards of the economy screen in step with the store. The constructor looks up
 * the widgets and arranges them by building, start loads the cost and waiting tables, and update
 * then fills in every card from the current levels, stocks and running upgrades. One index stands
 * for the same building in all the arrays. Nothing here changes the store.
 */
#include "economy/economypuppeteer.h"

#include <string>

#include "core/saturating.h"
#include "economy/upgradetable.h"
#include "feedback/timelefttext.h"
#include "state/readonce.h"
#include "state/statestore.h"

namespace durnhollow {

namespace {

// Past the last level there is no cost, time or upgrade to show.
constexpr const char* max_level = "max level";

// One building's labels, in the order of upgrade_buildings.
struct panel_row {
    engine::widget* desc;
    engine::widget* first_cost;
    engine::widget* second_cost;
    engine::widget* time;
    engine::widget* button_text;
};

}  // namespace

economypuppeteer::economypuppeteer(game& g, engine::screen& screen)
    : farmsdesc(screen.need("farmsdesc")),
      farmswoodcost(screen.need("farmswoodcost")),
      farmssteelcost(screen.need("farmssteelcost")),
      farmstimetobuild(screen.need("farmstimetobuild")),
      farmsupgrade(screen.need("farmsupgrade")),
      farmsbuttontext(screen.need("farmsbuttontext")),
      campsdesc(screen.need("campsdesc")),
      campsfoodcost(screen.need("campsfoodcost")),
      campssteelcost(screen.need("campssteelcost")),
      campstimetobuild(screen.need("campstimetobuild")),
      campsupgrade(screen.need("campsupgrade")),
      campsbuttontext(screen.need("campsbuttontext")),
      foundriesdesc(screen.need("foundriesdesc")),
      foundriesfoodcost(screen.need("foundriesfoodcost")),
      foundrieswoodcost(screen.need("foundrieswoodcost")),
      foundriestimetobuild(screen.need("foundriestimetobuild")),
      foundriesupgrade(screen.need("foundriesupgrade")),
      foundriesbuttontext(screen.need("foundriesbuttontext")),
      g_(g) {
    for (std::size_t i = 0; i < upgrade_buildings.size(); ++i) {
        // The widget's name is the building's action followed by "reason", so a building added to
        // the table needs a widget named that way on the screen.
        reasons_[i] = screen.need(std::string(upgrade_buildings[i].action) + "reason");
    }
    // The rows have to follow the order of upgrade_buildings, because update pairs them by index;
    // swapped rows would show one building's figures on another's card.
    const std::array<panel_row, 3> rows = {{
        {farmsdesc, farmswoodcost, farmssteelcost, farmstimetobuild, farmsbuttontext},
        {campsdesc, campsfoodcost, campssteelcost, campstimetobuild, campsbuttontext},
        {foundriesdesc, foundriesfoodcost, foundrieswoodcost, foundriestimetobuild, foundriesbuttontext},
    }};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The element type is taken from the array itself, so these lines hold whatever type the
        // header gives it.
        desc_[i] = decltype(desc_)::value_type(rows[i].desc);
        first_cost_[i] = decltype(first_cost_)::value_type(rows[i].first_cost);
        second_cost_[i] = decltype(second_cost_)::value_type(rows[i].second_cost);
        time_[i] = decltype(time_)::value_type(rows[i].time);
        caption_[i] = decltype(caption_)::value_type(rows[i].button_text);
    }
}

// Has to run before the first update, which takes its costs and hours from these members and not
// from the tables.
void economypuppeteer::start() {
    upgradecosts = upgrade_costs;
    upgradewaits = upgrade_waits;
    upgradewaitsinhours = upgrade_waits_in_hours;
}

// The elapsed time is not needed: what is shown follows from the store alone, including the time
// left, which is worked out from "epochminutes".
void economypuppeteer::update(float /*seconds*/) {
    const statestore& s = g_.store;
    // A stock two cards pay in, and each level, is read once a frame.
    read_once held(s);
    // The widgets to warn, in building order again: the first entry goes with the stock in
    // paid_first, the second list with paid_second.
    const std::array<engine::widget*, 3> first_costs = {farmswoodcost, campsfoodcost, foundriesfoodcost};
    const std::array<engine::widget*, 3> second_costs = {farmssteelcost, campssteelcost, foundrieswoodcost};

    for (std::size_t i = 0; i < upgrade_buildings.size(); ++i) {
        const upgrade_building& b = upgrade_buildings[i];
        desc_[i].show(
            [&b](std::int32_t level, const std::string& effective) {
                // The base rate is the level plus 9, so level 1 reads "+10/min". The sum
                // saturates, so a huge level cannot wrap to a negative rate.
                return std::string(b.name) + " level: " + std::to_string(level) + "\n+" +
                       std::to_string(saturating_add(level, 9)) + "/min (effective: " + effective + "/min)";
            },
            held(b.level), s.getString(b.effective));
    }
    const auto number_or_max = [](const std::optional<std::int32_t>& n) {
        return n ? std::to_string(*n) : std::string(max_level);
    };
    const auto hours_or_max = [](const std::optional<std::int32_t>& n) {
        return n ? std::to_string(*n) + " hours" : std::string(max_level);
    };
    for (std::size_t i = 0; i < upgrade_buildings.size(); ++i) {
        const upgrade_building& b = upgrade_buildings[i];
        // Empty when the level has no further upgrade. Cost, warning and hours below all depend on
        // it, so they reach the last level together.
        const auto next = upgrade_index(held(b.level));
        const std::optional<std::int32_t> cost = next ? std::optional(upgradecosts[*next]) : std::nullopt;
        // One cost stands on both labels: an upgrade takes the same amount from each of its two
        // stocks.
        first_cost_[i].show(number_or_max, cost);
        second_cost_[i].show(number_or_max, cost);
        // A cost the stores cannot pay is warned; the press stays the handler's.
        warn(first_costs[i], next && held(b.paid_first) < upgradecosts[*next]);
        // The test of next comes first, since an empty one must not be used as an index; at the
        // last level nothing is warned. A stock equal to the cost is enough: at a cost of 100, 99
        // is warned and 100 is not.
        warn(second_costs[i], next && held(b.paid_second) < upgradecosts[*next]);
        time_[i].show(hours_or_max, next ? std::optional(upgradewaitsinhours[*next]) : std::nullopt);
    }
    const auto caption = [](caption_kind kind, std::int32_t done, std::int32_t now) {
        switch (kind) {
            case caption_kind::running: return time_left_text(done, now);
            case caption_kind::maxed: return std::string(max_level);
            // Leaves the switch for the return below it, which also gives the function a result
            // after the last case.
            case caption_kind::upgrade: break;
        }
        return std::string("Upgrade");
    };
    for (std::size_t i = 0; i < upgrade_buildings.size(); ++i) {
        const upgrade_building& b = upgrade_buildings[i];
        // A run under way is shown to its end, even one a decree has overtaken.
        const bool running = held(b.inupgrade) == 1;
        // Asked before the level, so a building already at its last level still shows the time
        // left while a run is under way.
        if (running) {
            caption_[i].show(caption, caption_kind::running, held(b.inupgradetime), held("epochminutes"));
        } else if (!upgrade_index(held(b.level))) {
            // The caption ignores both minutes unless a run is under way, so zeros fill their
            // places.
            caption_[i].show(caption, caption_kind::maxed, 0, 0);
        } else {
            caption_[i].show(caption, caption_kind::upgrade, 0, 0);
        }
        // Written in both cases, so that the sentence goes away once the run is over.
        write(reasons_[i], running ? "One upgrade at a time: this one is under way" : "");
    }
}

}  // namespace durnhollow
