/*
 * Credits food, wood and steel for the minutes a pass covers. One loop works out each yield from
 * the building's level, the stabilityextended value that stability() stores, and a factor for the
 * wall. A flat age bonus follows, and the yields are then stored as text without that bonus.
 */
#include "economy/production.h"

#include <array>
#include <string>

#include "core/saturating.h"
#include "state/statestore.h"

namespace durnhollow {

namespace {

struct resource_keys {
    store_key resource;
    store_key building;
    store_key effective;
};

constexpr std::array<resource_keys, 3> resources = {{
    {"food", "foodfarms", "foodeffective"},
    {"wood", "timbercamps", "woodeffective"},
    {"steel", "steelfoundries", "steeleffective"},
}};

std::int64_t ring_multiplier(const std::string& wall) {
    if (wall == "middle") return 60;
    if (wall == "inner") return 20;
    return 100;
}

}  // namespace

void production(game& g, const tick_pass& pass) {
    statestore& s = g.store;
    const std::int64_t stabilityextended = s.getInt("stabilityextended");
    const std::int64_t ring_factor = ring_multiplier(s.getString("wall"));
    const bool boosted = s.getInt("capitalismboost") == 1;
    std::array<std::int32_t, resources.size()> increments{};
    for (std::size_t i = 0; i < resources.size(); ++i) {
        // Wide arithmetic: a year away times a high level is far past 32 bits.
        const std::int64_t base =
            stabilityextended * (static_cast<std::int64_t>(s.getInt(resources[i].building)) + 9) / 100;
        // The division above already dropped each minute's fraction: stability 55 at level 1 gives
        // 55 * 10 / 100 = 5, and ten minutes at "middle" give 5 * 10 * 60 / 100 = 30.
        std::int64_t raw = saturating_multiply(saturating_multiply(base, pass.minutes_passed), ring_factor);
        if (boosted) raw = saturating_multiply(raw, 2);
        // The floor of 1 is for the whole pass, not each minute.
        increments[i] = raw >= 100 ? saturate(raw / 100) : 1;
        s.addInt(resources[i].resource, increments[i]);
    }
    if (s.getInt("age", 1) >= 2) {
        for (const auto& r : resources) s.addInt(r.resource, 5);
    }
    for (std::size_t i = 0; i < resources.size(); ++i) {
        s.setString(resources[i].effective, std::to_string(increments[i]));
    }
}

}  // namespace durnhollow
