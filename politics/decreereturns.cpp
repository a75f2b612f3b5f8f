#include "politics/decreereturns.h"

#include "core/caps.h"
#include "state/statestore.h"

namespace durnhollow {

namespace {

void stability_back(statestore& s, std::int64_t amount) {
    s.addInt("stability", amount);
    if (s.getInt("stability") > stability_cap) s.setInt("stability", stability_cap);
}

}  // namespace

void decree_returns(game& g, const tick_pass& pass) {
    statestore& s = g.store;
    if (s.getInt("decision1check") == 1 && pass.due(s.getInt("decision1checktime"))) {
        s.setInt("decision1check", 0);
        stability_back(s, 20);
    }
    if (s.getInt("decision3check") == 1 && pass.due(s.getInt("decision3checktime"))) {
        s.setInt("decision3check", 0);
        stability_back(s, 50);
        s.addInt("foodfarms", 1);
        s.addInt("timbercamps", 1);
        s.addInt("steelfoundries", 1);
    }
}

}  // namespace durnhollow
