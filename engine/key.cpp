/*
 * Keeps one constant table that ties each key to its script name and its label, and answers
 * lookups from it in either direction. The digit keys also sit in a list of their own, where
 * position stands for value, so number and key convert by index.
 */
#include "engine/key.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

constexpr auto keys = std::to_array<key_row>({
    {key::tab, "tab", "Tab"},
    {key::shift_tab, "shift+tab", "Shift+Tab"},
    {key::enter, "enter", "Enter"},
    {key::space, "space", "Space"},
    {key::escape, "escape", "Escape"},
    {key::left, "left", "Left"},
    {key::right, "right", "Right"},
    {key::up, "up", "Up"},
    {key::down, "down", "Down"},
    {key::digit1, "1", "1"},
    {key::digit2, "2", "2"},
    {key::digit3, "3", "3"},
    {key::digit4, "4", "4"},
    {key::f1, "f1", "F1"},
});

constexpr auto digits = std::to_array<key>({key::digit1, key::digit2, key::digit3, key::digit4});

// Relies on every enumerator having a row in the table: a key added to the enum needs its row as
// well.
const key_row& row_of(key k) {
    return *std::find_if(keys.begin(), keys.end(), [k](const key_row& r) { return r.code == k; });
}

}  // namespace

std::span<const key_row> key_table() {
    return keys;
}

// The match is exact and case-sensitive: "tab" is found, "Tab" is not.
std::optional<key> key_named(std::string_view name) {
    for (const key_row& r : keys) {
        if (r.name == name) return r.code;
    }
    return std::nullopt;
}

std::string_view name_of(key k) {
    return row_of(k).name;
}

std::string_view label_of(key k) {
    return row_of(k).label;
}

std::optional<key> digit_key(int digit) {
    if (digit < 1 || digit > static_cast<int>(digits.size())) return std::nullopt;
    return digits[static_cast<std::size_t>(digit - 1)];
}

// The index counts from '1': digit3 sits at index 2 and gives '3'.
char digit_of(key k) {
    const auto it = std::find(digits.begin(), digits.end(), k);
    return it == digits.end() ? '\0' : static_cast<char>('1' + (it - digits.begin()));
}

}  // namespace engine
