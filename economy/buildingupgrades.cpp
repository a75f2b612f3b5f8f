/*
 * Finishes due upgrades in a tick: each building whose run completes gains a level and is reported
 * at its due minute.
 */
#include "economy/buildingupgrades.h"

#include "economy/upgradetable.h"
#include "state/completion.h"

namespace durnhollow {

void building_upgrades(game& g, const tick_pass& pass) {
    statestore& s = g.store;
    for (const upgrade_building& b : upgrade_buildings) {
        if (!complete_when_due(s, b.inupgrade, b.inupgradetime, pass)) continue;
        s.addInt(b.level, 1);
        // The level is read again after the raise, so the report names the new one.
        pass.report(s.getInt(b.inupgradetime), journal_kind::upgrade,
                    {{"building", b.action}, {"level", s.getInt(b.level)}});
    }
}

}  // namespace durnhollow
