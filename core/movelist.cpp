#include "core/movelist.h"

#include "core/wholenumber.h"

namespace durnhollow {

std::optional<std::vector<move_entry>> parse_move_list(std::string_view list) {
    std::vector<move_entry> entries;
    for (;;) {
        const std::size_t comma = list.find(',');
        const std::string_view piece = list.substr(0, comma);
        const auto value = whole_number(piece, number_form::digits);
        if (!value) return std::nullopt;
        entries.push_back({std::string(piece), *value});
        if (comma == std::string_view::npos) return entries;
        list.remove_prefix(comma + 1);
    }
}

move_lists with_group_added(const move_lists& lists, std::int64_t amount, std::int32_t arrival) {
    if (lists.moves.empty()) return {std::to_string(amount), std::to_string(arrival)};
    return {lists.moves + "," + std::to_string(amount), lists.arrivals + "," + std::to_string(arrival)};
}

std::string joined_move_list(std::span<const move_entry> entries, std::span<const std::size_t> kept) {
    std::string out;
    for (const std::size_t i : kept) {
        if (!out.empty()) out += ',';
        out += entries[i].text;
    }
    return out;
}

}  // namespace durnhollow
