#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// The player's choices for the game's notifications, as the settings file
// has them: one switch ("on" or "off") per kind of notification and the quiet
// hours' ends ("22:00", the player's local time). Kept as written: the game
// reads them, and a value it cannot use falls back to its default with a
// warning instead of stopping the start. Empty means not written.
struct notification_settings {
    static constexpr std::size_t kinds = 7;
    std::array<std::string, kinds> switches;
    std::string quiet_from;
    std::string quiet_to;

    bool operator==(const notification_settings&) const = default;
};

// The settings file's keys: the switches in the game's order of kinds, then
// the quiet hours' ends.
inline constexpr std::array<std::string_view, notification_settings::kinds> notification_switch_keys = {
    "notify_waves",    "notify_expeditions", "notify_research", "notify_buildings",
    "notify_training", "notify_police",      "notify_decrees"};
inline constexpr std::string_view quiet_from_key = "quiet_hours_from";
inline constexpr std::string_view quiet_to_key = "quiet_hours_to";

inline std::string* notification_setting(notification_settings& n, std::string_view key) {
    for (std::size_t i = 0; i < notification_switch_keys.size(); ++i)
        if (notification_switch_keys[i] == key) return &n.switches[i];
    if (key == quiet_from_key) return &n.quiet_from;
    if (key == quiet_to_key) return &n.quiet_to;
    return nullptr;
}

}  // namespace platform
