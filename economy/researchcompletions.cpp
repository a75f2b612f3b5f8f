#include "economy/researchcompletions.h"

#include <array>
#include <cstddef>
#include <utility>

#include "economy/researchtable.h"
#include "state/statestore.h"

namespace durnhollow {

namespace {

// A technology's keys with their rows in the key table, found while
// compiling: every pass reads all of them, and hashes none of their names.
struct research_keys {
    store_key started;
    store_key minute;
    store_key done;
};

template <std::size_t... I>
constexpr auto keys_with_rows(std::index_sequence<I...> /*technologies*/) {
    return std::array<research_keys, sizeof...(I)>{research_keys{store_key::composed(research_table[I].keys.started),
                                                                 store_key::composed(research_table[I].keys.minute),
                                                                 store_key::composed(research_table[I].keys.done)}...};
}

constexpr auto research_rows = keys_with_rows(std::make_index_sequence<research_table.size()>());

}  // namespace

void research_completions(game& g, const tick_pass& pass) {
    statestore& s = g.store;
    // Only ever sets the flag: a technology a decree or an event granted while
    // under research stays done when its own run ends.
    for (std::size_t i = 0; i < research_table.size(); ++i) {
        const research_keys& k = research_rows[i];
        if (s.getInt(k.started) == 1 && pass.due(s.getInt(k.minute))) {
            s.setInt(k.done, 1);
            // The started flag stays 1, so every later pass comes here again:
            // the run ended in this pass only when its minute lies inside it.
            const std::int32_t minute = s.getInt(k.minute);
            if (minute > pass.last_minute)
                pass.report(minute, journal_kind::research, {{"technology", research_table[i].keys.done}});
        }
    }
}

}  // namespace durnhollow
