#pragma once
#include <algorithm>
#include <array>
#include <string_view>

namespace durnhollow {

// The names of what the game keeps of its own beyond the keys, each saved
// as an entry of its own table (never a key). Only here are they spelt out.
namespace own_keys {
// The return minute of the expedition whose report is in box 1, 2 or 3: a
// box is shown once the expedition that wrote it is back.
inline constexpr std::array<std::string_view, 3> report_back = {"report1back", "report2back", "report3back"};
}  // namespace own_keys

inline bool is_own_key(std::string_view name) {
    return std::find(own_keys::report_back.begin(), own_keys::report_back.end(), name) != own_keys::report_back.end();
}

}  // namespace durnhollow
