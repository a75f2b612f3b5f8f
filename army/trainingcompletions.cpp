#include "army/trainingcompletions.h"

#include <array>

#include "state/statestore.h"

namespace durnhollow {

namespace {

struct training_keys {
    store_key flag;
    store_key minute;
    store_key troop;
};

constexpr std::array<training_keys, 3> batches = {{
    {"militarypolicetraining", "militarypolicetrainingtime", "militarypolice"},
    {"scoutinglegiontraining", "scoutinglegiontrainingtime", "scoutinglegion"},
    {"stationaryguardtraining", "stationaryguardtrainingtime", "stationaryguard"},
}};

}  // namespace

void training_completions(game& g, const tick_pass& pass) {
    statestore& s = g.store;
    for (const auto& [flag, minute, troop] : batches) {
        if (s.getInt(flag) == 1 && pass.due(s.getInt(minute))) {
            s.addInt(troop, 1000);
            s.setInt(flag, 0);
        }
    }
}

}  // namespace durnhollow
