#pragma once
#include <array>
#include <cstddef>
#include <initializer_list>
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

// A text spelt from a direction at compile time ("wall" + "north"), held in
// a table of its own so that rows can point at it for the program's life.
struct direction_text {
    std::array<char, 40> chars{};
    std::size_t size = 0;
    constexpr std::string_view view() const { return {chars.data(), size}; }
};

constexpr direction_text spell(std::initializer_list<std::string_view> parts) {
    direction_text out;
    for (const std::string_view part : parts) {
        for (const char c : part) {
            if (out.size == out.chars.size()) throw "a direction text longer than direction_text holds";
            out.chars[out.size++] = c;
        }
    }
    return out;
}

// `before`, then each direction's key, then `after` ("police", "return":
// "policenorthreturn" ...), in the directions' order.
constexpr auto spell_per_direction(std::string_view before, std::string_view after = {}) {
    return per_direction([=](const direction& d) { return spell({before, d.key, after}); });
}

}  // namespace durnhollow
