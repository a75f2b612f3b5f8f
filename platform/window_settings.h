#pragma once
#include <array>
#include <string>
#include <string_view>

namespace platform {

// Where the window was when the game last closed, as the settings file has
// it. Kept as written: the window reads the values, and one it cannot use
// falls back to its default with a warning instead of stopping the start.
struct window_settings {
    std::string size;        // "450x800", in screen units
    std::string position;    // "120,40": the top left corner on the desktop
    std::string fullscreen;  // "on" or "off"

    bool operator==(const window_settings&) const = default;
};

// The settings file's keys for the fields above, in their order.
inline constexpr std::array<std::string_view, 3> window_setting_keys = {"window_size", "window_position",
                                                                        "window_fullscreen"};

inline std::string* window_setting(window_settings& w, std::string_view key) {
    std::string* fields[] = {&w.size, &w.position, &w.fullscreen};
    for (std::size_t i = 0; i < window_setting_keys.size(); ++i)
        if (window_setting_keys[i] == key) return fields[i];
    return nullptr;
}

}  // namespace platform
