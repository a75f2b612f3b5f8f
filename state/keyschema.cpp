#include "state/keyschema.h"

#include <bit>
#include <cstddef>
#include <cstdint>

namespace durnhollow {

namespace {

// A name's hash from its length and its first and last eight letters: the
// names of the table differ there, and reading them is two loads however
// long the name is. The same at compile time as at run time.
constexpr std::uint64_t eight_letters(const char* p, std::size_t n) {
    std::uint64_t word = 0;
    for (std::size_t i = 0; i < n; ++i) word |= static_cast<std::uint64_t>(static_cast<unsigned char>(p[i])) << (8 * i);
    return word;
}

constexpr std::uint32_t name_hash(std::string_view name) {
    const std::size_t n = name.size();
    const std::uint64_t head = eight_letters(name.data(), n < 8 ? n : 8);
    const std::uint64_t tail = n > 8 ? eight_letters(name.data() + n - 8, 8) : 0;
    std::uint64_t h = (head * 0x9E3779B97F4A7C15ULL) ^ (tail * 0xC2B2AE3D27D4EB4FULL) ^ n;
    h ^= h >> 32;
    h *= 0xD6E8FEB86659FD93ULL;
    return static_cast<std::uint32_t>(h >> 32);
}

// An open-addressed index of the key table, made by the compiler: a slot
// holds a row (plus one: 0 is an empty slot) and more of its name's hash, so
// that a lookup reads one small array and, at the end, the one row it names.
struct slot {
    std::uint16_t row = 0;
    std::uint16_t tag = 0;
};

constexpr std::size_t slot_count = std::bit_ceil(key_table.size() * 2);
constexpr std::size_t slot_mask = slot_count - 1;
static_assert(key_table.size() < UINT16_MAX, "a slot holds a row in 16 bits");

constexpr auto key_slots = [] {
    std::array<slot, slot_count> slots{};
    for (std::size_t row = 0; row < key_table.size(); ++row) {
        const std::uint32_t h = name_hash(key_table[row].name);
        std::size_t at = h & slot_mask;
        while (slots[at].row != 0) at = (at + 1) & slot_mask;
        slots[at] = {static_cast<std::uint16_t>(row + 1), static_cast<std::uint16_t>(h >> 16)};
    }
    return slots;
}();

}  // namespace

const key_info* find_key(std::string_view name) {
    const std::uint32_t h = name_hash(name);
    const auto tag = static_cast<std::uint16_t>(h >> 16);
    for (std::size_t at = h & slot_mask;; at = (at + 1) & slot_mask) {
        const slot s = key_slots[at];
        if (s.row == 0) return nullptr;
        if (s.tag == tag && key_table[s.row - 1U].name == name) return &key_table[s.row - 1U];
    }
}

}  // namespace durnhollow
