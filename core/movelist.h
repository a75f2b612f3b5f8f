#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace durnhollow {

// A move list holds the guard amounts on their way to one wall, and its
// arrival list their arrival minutes, entry for entry: decimal numbers joined
// by ",", the empty text when nobody is on the way.

struct move_entry {
    std::string text;  // as written, so that entries left on the way are kept letter for letter
    std::int32_t value = 0;
};

// Splits a list at ",". Every entry must be a whole number of decimal digits
// within 32 bits; anything else (an empty entry, a sign, a space, a letter)
// makes the whole list unreadable.
std::optional<std::vector<move_entry>> parse_move_list(std::string_view list);

// A move list and its arrival list, as one wall keeps them.
struct move_lists {
    std::string moves;
    std::string arrivals;
};

// The lists with one more group on its way. Only the move list is asked
// whether anybody is on the way; the arrival list is written in step with it.
move_lists with_group_added(const move_lists& lists, std::int64_t amount, std::int32_t arrival);

// The entries of `entries` at the places `kept`, joined again.
std::string joined_move_list(std::span<const move_entry> entries, std::span<const std::size_t> kept);

}  // namespace durnhollow
