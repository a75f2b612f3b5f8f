/*
 * Cuts a comma-separated text into entries that keep both their spelling and their value, and
 * gives up on the whole list at the first entry that is no number.
 */
#include "defence/movelist.h"

#include <charconv>

namespace durnhollow {

namespace {

std::optional<std::int32_t> whole_number(std::string_view text) {
    if (text.empty()) return std::nullopt;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
    }
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // After the digit check only overflow can fail, as "2147483648" does.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<std::vector<move_entry>> parse_move_list(std::string_view list) {
    std::vector<move_entry> entries;
    for (;;) {
        const std::size_t comma = list.find(',');
        const std::string_view piece = list.substr(0, comma);
        const auto value = whole_number(piece);
        if (!value) return std::nullopt;
        entries.push_back({std::string(piece), *value});
        // After a trailing comma, as in "5,", the loop goes round once more, meets an empty piece
        // and refuses the list.
        if (comma == std::string_view::npos) return entries;
        list.remove_prefix(comma + 1);
    }
}

}  // namespace durnhollow
