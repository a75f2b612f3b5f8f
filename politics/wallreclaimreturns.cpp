#include "politics/wallreclaimreturns.h"

#include <string>

#include "state/statestore.h"

namespace durnhollow {

void wall_reclaim_returns(game& g, const tick_pass& pass) {
    statestore& s = g.store;
    if (s.getInt("reclaiming") != 1 || !pass.due(s.getInt("reclaimingtime"))) return;
    s.setInt("reclaiming", 0);
    if (s.getInt("reclaimresult") == 1) {
        s.addInt("scoutinglegion", s.getInt("reclaimreturn"));
        const std::string wall = s.getString("wall");
        const char* retaken = wall == "middle" ? "outer" : wall == "inner" ? "middle" : nullptr;
        if (retaken != nullptr) {
            s.setString("wall", retaken);
            s.setInt("wallnorth", 30);
            s.setInt("walleast", 30);
            s.setInt("wallsouth", 30);
            s.setInt("wallwest", 30);
        }
    }
    s.setInt("reclaimresult", 0);
}

}  // namespace durnhollow
