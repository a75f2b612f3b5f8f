#pragma once
#include "engine/host.h"
#include "platform/services.h"

namespace durnhollow {

class journal_sink;
class statestore;

// What every rule, view and handler works with: the store, the engine and the
// outside world. Passed by reference; nothing in it is owned here.
struct game {
    statestore& store;
    engine::host& host;
    platform::services& os;
    // The game's own journal of what the passes did; null where none is kept.
    journal_sink* journal = nullptr;
};

}  // namespace durnhollow
