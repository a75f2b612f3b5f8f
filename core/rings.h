#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace durnhollow {

// The three rings of walls from the outside in, as "wall" names the one
// defended. A new game defends the first.
inline constexpr std::array<std::string_view, 3> ring_order = {"outer", "middle", "inner"};
inline constexpr std::string_view outermost_ring = ring_order.front();
inline constexpr std::string_view innermost_ring = ring_order.back();

// The ring the defence falls back to when `ring` is breached; none past the
// innermost, or for a text that names no ring.
constexpr std::optional<std::string_view> ring_inside(std::string_view ring) {
    for (std::size_t i = 0; i + 1 < ring_order.size(); ++i) {
        if (ring_order[i] == ring) return ring_order[i + 1];
    }
    return std::nullopt;
}

// The ring a reclaim retakes from `ring`; none past the outermost, or for a
// text that names no ring.
constexpr std::optional<std::string_view> ring_outside(std::string_view ring) {
    for (std::size_t i = 1; i < ring_order.size(); ++i) {
        if (ring_order[i] == ring) return ring_order[i - 1];
    }
    return std::nullopt;
}

}  // namespace durnhollow
