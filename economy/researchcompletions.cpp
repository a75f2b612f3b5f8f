#include "economy/researchcompletions.h"

#include "economy/researchtable.h"
#include "state/statestore.h"

namespace durnhollow {

void research_completions(game& g, const tick_pass& pass) {
    statestore& s = g.store;
    // Only ever sets the flag: a technology a decree or an event granted while
    // under research stays done when its own run ends.
    for (const research_technology& t : research_table) {
        if (s.getInt(t.keys.started) == 1 && pass.due(s.getInt(t.keys.minute))) {
            s.setInt(t.keys.done, 1);
            // The started flag stays 1, so every later pass comes here again:
            // the run ended in this pass only when its minute lies inside it.
            const std::int32_t minute = s.getInt(t.keys.minute);
            if (minute > pass.last_minute) pass.report(minute, journal_kind::research, {{"technology", t.keys.done}});
        }
    }
}

}  // namespace durnhollow
