#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace durnhollow {

struct move_entry {
    std::string text;  // as written, so that entries left on the way are kept letter for letter
    std::int32_t value = 0;
};

// Splits a move list or an arrival list at ",". Every entry must be a whole
// number of decimal digits within 32 bits; anything else (an empty entry, a
// sign, a space, a letter) makes the whole list unreadable.
std::optional<std::vector<move_entry>> parse_move_list(std::string_view list);

}  // namespace durnhollow
