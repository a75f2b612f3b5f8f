/*
 * Adds the batch of each training run that complete_when_due finds finished, and reports it with
 * the run's stored finishing minute.
 */
#include "army/trainingcompletions.h"

#include "army/trainingtable.h"
#include "state/completion.h"

namespace durnhollow {

void training_completions(game& g, const tick_pass& pass) {
    statestore& s = g.store;
    for (const training_kind& kind : training_kinds) {
        // Each true here adds another 1000 troops, so a run must yield it just once.
        if (!complete_when_due(s, kind.training, kind.trainingtime, pass)) continue;
        s.addInt(kind.troop, kind.batch);
        pass.report(s.getInt(kind.trainingtime), journal_kind::training,
                    {{"troops", kind.action}, {"count", kind.batch}});
    }
}

}  // namespace durnhollow
