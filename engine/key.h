#pragma once
#include <optional>
#include <span>
#include <string_view>

namespace engine {

// The keys the game answers to, whatever sends them: the window's keyboard,
// the driver's scripts, the tests.
enum class key { tab, shift_tab, enter, space, escape, left, right, up, down, digit1, digit2, digit3, digit4, f1 };

struct key_row {
    key code;
    std::string_view name;   // as scripts write it: "shift+tab"
    std::string_view label;  // as the player reads it: "Shift+Tab"
};

// Every key, in the order the keys' help lists them.
std::span<const key_row> key_table();
std::optional<key> key_named(std::string_view name);
std::string_view name_of(key k);
std::string_view label_of(key k);

// The digit keys 1 to 4, in order: the main screen's tabs.
std::optional<key> digit_key(int digit);
// The digit a digit key types, or 0.
char digit_of(key k);

}  // namespace engine
