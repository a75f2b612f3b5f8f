/*
 * Zeroes the boost of each sixth-decree effect that complete_when_due reports as due in this pass,
 * then writes a journal entry dated at the stored end minute.
 */
#include "politics/decreeeffects.h"

#include "politics/decreetable.h"
#include "state/completion.h"

namespace durnhollow {

void decree_effects_ending(game& g, const tick_pass& pass) {
    statestore& s = g.store;
    for (const decree_table::timed_boost* boost : decree_table::timed_boosts) {
        if (!complete_when_due(s, boost->flag, boost->ends, pass)) continue;
        s.setInt(boost->boost, 0);
        pass.report(s.getInt(boost->ends), journal_kind::decree, {{"decree", boost->flag.name()}});
    }
}

}  // namespace durnhollow
