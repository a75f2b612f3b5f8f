#pragma once
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "state/keyschema.h"

namespace durnhollow {

// The names of what the game keeps of its own beyond the keys, each saved
// as an entry of its own table (never a key). Only here are they spelt out.
namespace own_keys {
// The return minute of the expedition whose report is in box 1, 2 or 3: a
// box is shown once the expedition that wrote it is back.
inline constexpr std::array<std::string_view, 3> report_back = {"report1back", "report2back", "report3back"};

// A running timer's start, named after the key of its end minute
// ("farmsinupgradetime.started"), and the end minute that start was seen
// with, so that a timer moved or restarted is timed from its new start.
inline constexpr std::string_view timer_started = ".started";
inline constexpr std::string_view timer_until = ".until";
inline std::string timer_start_of(std::string_view end_key) {
    return std::string(end_key) + std::string(timer_started);
}
inline std::string timer_until_of(std::string_view end_key) {
    return std::string(end_key) + std::string(timer_until);
}
}  // namespace own_keys

inline bool is_own_key(std::string_view name) {
    if (std::find(own_keys::report_back.begin(), own_keys::report_back.end(), name) != own_keys::report_back.end())
        return true;
    for (const std::string_view suffix : {own_keys::timer_started, own_keys::timer_until}) {
        if (name.size() > suffix.size() && name.ends_with(suffix) &&
            find_key(name.substr(0, name.size() - suffix.size())) != nullptr)
            return true;
    }
    return false;
}

}  // namespace durnhollow
