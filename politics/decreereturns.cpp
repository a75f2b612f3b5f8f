/*
 * Walks the decrees that trade stability and, when a check falls due, returns the cost, adds the
 * extra counters and writes the journal entry.
 */
#include "politics/decreereturns.h"

#include "politics/decreetable.h"
#include "politics/stabilitygain.h"
#include "state/completion.h"

namespace durnhollow {

void decree_returns(game& g, const tick_pass& pass) {
    statestore& s = g.store;
    for (const decree_table::stability_decree& d : decree_table::stability_decrees) {
        // Decree 2 has no check, so the null test must come before check is read.
        if (d.check == nullptr || !complete_when_due(s, d.check->flag, d.check->minute, pass)) continue;
        // What the decree paid comes back.
        raise_stability(s, d.trade.cost);
        for (const auto& [key, amount] : d.back) s.addInt(key, amount);
        pass.report(s.getInt(d.check->minute), journal_kind::decree, {{"decree", d.check->flag.name()}});
    }
}

}  // namespace durnhollow
