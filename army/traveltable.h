#pragma once
#include <array>
#include <cstdint>

#include "state/statestore.h"
#include "state/storekey.h"

namespace durnhollow {

// Minutes a guard walks to a wall; the first row whose research is done
// holds, and on foot without any.
struct travel_row {
    store_key research;
    std::int32_t minutes;
};
inline constexpr std::array<travel_row, 2> faster_travel = {{{"gascylinders2", 48}, {"gascylinders", 54}}};
inline constexpr std::int32_t travel_on_foot = 60;

// How long guards sent now walk.
inline std::int32_t travel_time(const statestore& s) {
    for (const auto& [research, minutes] : faster_travel) {
        if (s.getInt(research) == 1) return minutes;
    }
    return travel_on_foot;
}

}  // namespace durnhollow
