#pragma once
#include "core/tickpass.h"
#include "state/statestore.h"
#include "state/storekey.h"

namespace durnhollow {

// A run the full pass completes: its flag is 1 and its minute has come. Then
// the flag is cleared and the caller applies what the run brings; otherwise
// nothing changes.
inline bool complete_when_due(statestore& s, store_key flag, store_key minute, const tick_pass& pass) {
    if (s.getInt(flag) != 1 || !pass.due(s.getInt(minute))) return false;
    s.setInt(flag, 0);
    return true;
}

}  // namespace durnhollow
