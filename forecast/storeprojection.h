#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "state/game.h"

namespace durnhollow {

// What the stores will hold some hours on, and what can be started then that
// cannot be now.
struct projected_stores {
    std::int32_t hours = 0;
    std::int32_t food = 0;
    std::int32_t wood = 0;
    std::int32_t steel = 0;
    std::vector<std::string_view> upgrades;  // the buildings' actions
    std::vector<std::string_view> research;  // the technologies' keys
    bool operator==(const projected_stores&) const = default;
};

inline constexpr std::array<std::int32_t, 3> projection_hours = {1, 8, 24};

// The game run forward on a copy of its store, one pass a minute as while it
// is open, by the pass's own steps: every run that completes meanwhile counts
// (an upgrade raises its yield, a boost ends, a crate comes home). The wave is
// left out: the walls are taken to hold, and nothing is drawn at random.
std::vector<projected_stores> project_stores(const game& g);

}  // namespace durnhollow
