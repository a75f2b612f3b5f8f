#pragma once
#include <vector>

#include "forecast/dueitem.h"

namespace durnhollow {

class statestore;

// Everything the store has scheduled, soonest first; at one minute, in the
// order the full pass takes them. Read from the keys the pass steps read, so
// each minute is the one the step will act at (and the journal will tell).
// A wave shows only once the game has warned of it.
std::vector<due_item> scheduled(const statestore& s);

}  // namespace durnhollow
