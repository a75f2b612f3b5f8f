#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/journalevent.h"

namespace durnhollow {

// What the forecast tells apart, as the driver prints it. Those the journal
// also tells are named as it names them.
enum class due_kind : std::uint8_t {
    upgrade,
    decree,
    training,
    expedition,
    research,
    police,
    ideology,
    reclaim,
    day,
    guards,
    wave,
};

inline constexpr std::array<std::string_view, 11> due_kind_names = {
    "upgrade", "decree", "training", "expedition", "research", "police", "ideology", "reclaim", "day", "guards", "wave",
};

inline std::string_view name_of(due_kind kind) {
    return due_kind_names[static_cast<std::size_t>(kind)];
}

// One thing the game has scheduled: the minute it falls due and what it is.
struct due_item {
    std::int64_t minute = 0;
    due_kind kind = due_kind::day;
    std::vector<journal_detail> details;
    bool operator==(const due_item&) const = default;

    std::string detail(std::string_view key) const {
        for (const journal_detail& d : details)
            if (d.key == key) return d.value;
        return {};
    }
};

}  // namespace durnhollow
