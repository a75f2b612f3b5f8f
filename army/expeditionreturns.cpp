/*
 * Brings home the expeditions that are due and pays out what departure had already decided. Each
 * slot in turn is completed, entered in the journal and emptied into the common stocks.
 */
#include "army/expeditionreturns.h"

#include "army/expeditionslots.h"
#include "state/completion.h"

namespace durnhollow {

void expedition_returns(game& g, const tick_pass& pass) {
    statestore& s = g.store;
    for (const expedition_slot& slot : expedition_slots) {
        if (!complete_when_due(s, slot.out, slot.back, pass)) continue;
        // The entry is made before the payout because it reads the prisms flag, which is cleared
        // below.
        pass.report(s.getInt(slot.back), journal_kind::expedition,
                    {{"slot", slot.out.name()},
                     {"survivors", s.getInt(slot.survivers)},
                     {"prisms", s.getInt(slot.prisms) == 1 ? 20 : 0},
                     {"gunpowder", s.getInt(slot.gunpowder)}});
        if (s.getInt(slot.gunpowder) == 1) s.setInt("gunpowder", 1);
        if (s.getInt(slot.prisms) == 1) {
            s.setInt(slot.prisms, 0);
            s.addInt("prism", 20);
        }
        // The finds below belong to no slot: the first expedition home brings them.
        if (s.getInt("scoutcrate") == 2) {
            // Stage 3 closes the site: decide accepts only stages up to 2, so the food is paid
            // once.
            s.setInt("scoutcrate", 3);
            s.addInt("food", 10000);
        }
        if (s.getInt("scoutoutpost") == 2) {
            s.setInt("scoutoutpost", 3);
            s.addInt("steel", 20000);
        }
        if (s.getInt("foodcrate") == 1) {
            // Back to 0, unlike the two sites, so another food crate can be found later.
            s.setInt("foodcrate", 0);
            s.addInt("food", 5000);
        }
        // A lost expedition stored 0 survivors and adds nobody.
        s.addInt("scoutinglegion", s.getInt(slot.survivers));
    }
}

}  // namespace durnhollow
