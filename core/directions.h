#pragma once
#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

namespace durnhollow {

// The four directions a wall faces, titans come from and troops are sent.
struct direction {
    std::string_view name;  // as the player reads it and "titanlocation" stores it
    std::string_view key;   // as it stands in the keys ("wallnorth", "northmove")
};

// In the order movements are taken, directions are drawn (1 to 4) and the
// panels show them.
inline constexpr std::array<direction, 4> directions = {{
    {"North", "north"},
    {"East", "east"},
    {"South", "south"},
    {"West", "west"},
}};

// Where the direction called `name` stands in the table; the table's size
// for a name that is none of them.
constexpr std::size_t direction_index(std::string_view name) {
    std::size_t i = 0;
    while (i < directions.size() && directions[i].name != name) ++i;
    return i;
}

// One row per direction, in their order, made by `row` at compile time: a
// module derives its own keys this way instead of spelling out four rows.
template <typename Row>
constexpr auto per_direction(Row row) {
    return [&]<std::size_t... i>(std::index_sequence<i...>) {
        return std::array{row(directions[i])...};
    }
    (std::make_index_sequence<directions.size()>{});
}

}  // namespace durnhollow
