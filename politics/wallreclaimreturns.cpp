/*
 * Settles a reclaim party once its timer completes: the stored result decides whether survivors
 * rejoin the scouts and the defended ring moves one outward, and either outcome is reported.
 */
#include "politics/wallreclaimreturns.h"

#include <string>

#include "core/rings.h"
#include "politics/politicstables.h"
#include "state/completion.h"

namespace durnhollow {

void wall_reclaim_returns(game& g, const tick_pass& pass) {
    statestore& s = g.store;
    if (!complete_when_due(s, "reclaiming", "reclaimingtime", pass)) return;
    const std::int32_t at = s.getInt("reclaimingtime");
    pass.report(
        at, journal_kind::reclaim,
        {{"outcome", s.getInt("reclaimresult") == 1 ? "won" : "lost"}, {"survivors", s.getInt("reclaimreturn")}});
    if (s.getInt("reclaimresult") == 1) {
        s.addInt("scoutinglegion", s.getInt("reclaimreturn"));
        // With no ring outside the stored one, the survivors still come home but ring and wall
        // strengths stay unchanged.
        if (const auto retaken = ring_outside(s.getString("wall"))) {
            s.setString("wall", std::string(*retaken));
            pass.report(at, journal_kind::ring, {{"ring", *retaken}, {"change", "retaken"}});
            for (const store_key& w : wall_strengths) s.setInt(w, retaken_wall);
        }
    }
    // Cleared on both outcomes, after the report and the branch have read it.
    s.setInt("reclaimresult", 0);
}

}  // namespace durnhollow
