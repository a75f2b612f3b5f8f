#include "politics/decreeeffects.h"

#include "state/statestore.h"

namespace durnhollow {

void decree_effects_ending(game& g, const tick_pass& pass) {
    statestore& s = g.store;
    if (s.getInt("capitalism") == 1 && pass.due(s.getInt("capitalismendtime"))) {
        s.setInt("capitalism", 0);
        s.setInt("capitalismboost", 0);
    }
    if (s.getInt("honorablespirit") == 1 && pass.due(s.getInt("honorablespiritendtime"))) {
        s.setInt("honorablespirit", 0);
        s.setInt("honorablespiritboost", 0);
    }
}

}  // namespace durnhollow
