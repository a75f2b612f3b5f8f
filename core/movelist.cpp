/*
 * Reads and extends comma-joined number lists. Parsing notes where each entry stands, and one
 * unreadable entry rejects the whole list.
 */
#include "core/movelist.h"

#include "core/wholenumber.h"

namespace durnhollow {

void move_list::push_back(const move_entry& e) {
    if (size_ < in_place) {
        near_[size_++] = e;
        return;
    }
    // The ninth entry first copies the eight in place, since data() then reads far_ alone.
    if (size_ == in_place) far_.assign(near_.begin(), near_.end());
    far_.push_back(e);
    ++size_;
}

std::optional<move_list> parse_move_list(std::string_view list) {
    move_list entries;
    // A list past 4 GiB cannot be a list the game wrote.
    if (list.size() > UINT32_MAX) return std::nullopt;
    std::size_t at = 0;
    // "12,7" gives offsets 0 and 3, lengths 2 and 1. Empty text is one empty entry, hence nullopt.
    for (;;) {
        const std::size_t comma = list.find(',', at);
        const std::size_t end = comma == std::string_view::npos ? list.size() : comma;
        const auto value = whole_number(list.substr(at, end - at), number_form::digits);
        if (!value) return std::nullopt;
        entries.push_back({static_cast<std::uint32_t>(at), static_cast<std::uint32_t>(end - at), *value});
        if (comma == std::string_view::npos) return entries;
        at = comma + 1;
    }
}

move_lists with_group_added(const move_lists& lists, std::int64_t amount, std::int32_t arrival) {
    // With no moves, leftover arrivals are replaced, keeping both lists in step.
    if (lists.moves.empty()) return {std::to_string(amount), std::to_string(arrival)};
    return {lists.moves + "," + std::to_string(amount), lists.arrivals + "," + std::to_string(arrival)};
}

}  // namespace durnhollow
