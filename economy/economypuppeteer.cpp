#include "economy/economypuppeteer.h"

#include <string>

#include "core/saturating.h"
#include "economy/upgradetable.h"
#include "feedback/timelefttext.h"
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
        reasons_[i] = screen.need(std::string(upgrade_buildings[i].action) + "reason");
    }
}

void economypuppeteer::start() {
    upgradecosts = upgrade_costs;
    upgradewaits = upgrade_waits;
    upgradewaitsinhours = upgrade_waits_in_hours;
}

void economypuppeteer::update(float /*seconds*/) {
    const statestore& s = g_.store;
    const std::array<panel_row, 3> rows = {{
        {farmsdesc, farmswoodcost, farmssteelcost, farmstimetobuild, farmsbuttontext},
        {campsdesc, campsfoodcost, campssteelcost, campstimetobuild, campsbuttontext},
        {foundriesdesc, foundriesfoodcost, foundrieswoodcost, foundriestimetobuild, foundriesbuttontext},
    }};

    for (std::size_t i = 0; i < rows.size(); ++i) {
        const upgrade_building& b = upgrade_buildings[i];
        const std::int32_t level = s.getInt(b.level);
        write(rows[i].desc, std::string(b.name) + " level: " + std::to_string(level) + "\n+" +
                                std::to_string(saturating_add(level, 9)) +
                                "/min (effective: " + s.getString(b.effective) + "/min)");
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto next = upgrade_index(s.getInt(upgrade_buildings[i].level));
        const std::string cost = next ? std::to_string(upgradecosts[*next]) : max_level;
        write(rows[i].first_cost, cost);
        write(rows[i].second_cost, cost);
        // A cost the stores cannot pay is warned; the press stays the handler's.
        const upgrade_building& b = upgrade_buildings[i];
        warn(rows[i].first_cost, next && s.getInt(b.paid_first) < upgradecosts[*next]);
        warn(rows[i].second_cost, next && s.getInt(b.paid_second) < upgradecosts[*next]);
        write(rows[i].time, next ? std::to_string(upgradewaitsinhours[*next]) + " hours" : max_level);
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const upgrade_building& b = upgrade_buildings[i];
        std::string caption = "Upgrade";
        // A run under way is shown to its end, even one a decree has overtaken.
        if (s.getInt(b.inupgrade) == 1) {
            caption = time_left_text(s.getInt(b.inupgradetime), s.getInt("epochminutes"));
        } else if (!upgrade_index(s.getInt(b.level))) {
            caption = max_level;
        }
        write(rows[i].button_text, caption);
        write(reasons_[i], s.getInt(b.inupgrade) == 1 ? "One upgrade at a time: this one is under way" : "");
    }
}

}  // namespace durnhollow
