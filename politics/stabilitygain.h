#pragma once
#include <cstdint>

#include "core/caps.h"
#include "state/statestore.h"

namespace durnhollow {

// Stability gained is held at its cap.
inline void raise_stability(statestore& s, std::int64_t amount) {
    s.addInt("stability", amount);
    if (s.getInt("stability") > stability_cap) s.setInt("stability", stability_cap);
}

}  // namespace durnhollow
