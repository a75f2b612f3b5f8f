#include "economy/buildingupgrades.h"

#include "economy/upgradetable.h"
#include "state/completion.h"

namespace durnhollow {

void building_upgrades(game& g, const tick_pass& pass) {
    statestore& s = g.store;
    for (const upgrade_building& b : upgrade_buildings) {
        if (complete_when_due(s, b.inupgrade, b.inupgradetime, pass)) s.addInt(b.level, 1);
    }
}

}  // namespace durnhollow
