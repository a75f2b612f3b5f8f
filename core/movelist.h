#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace durnhollow {

// A move list holds the guard amounts on their way to one wall, and its
// arrival list their arrival minutes, entry for entry: decimal numbers joined
// by ",", the empty text when nobody is on the way.

// One entry: its number, and where it is written in its list. The entry owns
// no text, so that a list is read without a copy, and whatever is written back
// is the list's own letters ("007" stays "007").
struct move_entry {
    std::uint32_t at = 0;
    std::uint32_t length = 0;
    std::int32_t value = 0;

    // The entry as written in `list`, the text it was read from.
    std::string_view text(std::string_view list) const { return list.substr(at, length); }
};

// The entries of one list, the first few held in place: the lists the game
// writes are short, and reading one every pass allocates nothing.
class move_list {
public:
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const move_entry* begin() const { return data(); }
    const move_entry* end() const { return data() + size_; }
    const move_entry& operator[](std::size_t i) const { return data()[i]; }
    void push_back(const move_entry& e);

private:
    static constexpr std::size_t in_place = 8;
    const move_entry* data() const { return size_ <= in_place ? near_.data() : far_.data(); }

    std::array<move_entry, in_place> near_{};
    std::vector<move_entry> far_;  // every entry, once there are more than fit in place
    std::size_t size_ = 0;
};

// Splits a list at ",". Every entry must be a whole number of decimal digits
// within 32 bits; anything else (an empty entry, a sign, a space, a letter)
// makes the whole list unreadable.
std::optional<move_list> parse_move_list(std::string_view list);

// A move list and its arrival list, as one wall keeps them.
struct move_lists {
    std::string moves;
    std::string arrivals;
};

// The lists with one more group on its way. Only the move list is asked
// whether anybody is on the way; the arrival list is written in step with it.
move_lists with_group_added(const move_lists& lists, std::int64_t amount, std::int32_t arrival);

// The entries of `entries` (read from `list`) for which `keep` holds, joined
// again, each as it was written.
template <class Keep>
std::string joined_move_list(std::string_view list, const move_list& entries, Keep keep) {
    std::string out;
    out.reserve(list.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!keep(i)) continue;
        if (!out.empty()) out += ',';
        out += entries[i].text(list);
    }
    return out;
}

}  // namespace durnhollow
