#include "economy/researchcompletions.h"

#include "economy/technologies.h"
#include "state/statestore.h"

namespace durnhollow {

void research_completions(game& g, const tick_pass& pass) {
    statestore& s = g.store;
    for (const technology_keys& t : technologies) {
        if (s.getInt(t.started) == 1 && pass.due(s.getInt(t.minute))) s.setInt(t.done, 1);
    }
}

}  // namespace durnhollow
