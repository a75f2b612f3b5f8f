#include "economy/buildingupgrades.h"

#include <array>

#include "state/statestore.h"

namespace durnhollow {

namespace {

struct upgrade_keys {
    store_key flag;
    store_key minute;
    store_key level;
};

constexpr std::array<upgrade_keys, 3> upgrades = {{
    {"farmsinupgrade", "farmsinupgradetime", "foodfarms"},
    {"campsinupgrade", "campsinupgradetime", "timbercamps"},
    {"foundriesinupgrade", "foundriesinupgradetime", "steelfoundries"},
}};

}  // namespace

void building_upgrades(game& g, const tick_pass& pass) {
    statestore& s = g.store;
    for (const auto& [flag, minute, level] : upgrades) {
        if (s.getInt(flag) == 1 && pass.due(s.getInt(minute))) {
            s.addInt(level, 1);
            s.setInt(flag, 0);
        }
    }
}

}  // namespace durnhollow
