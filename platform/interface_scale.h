#pragma once
#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <string_view>

namespace platform {

// How large the window draws its text and interface, in percent of the
// layout's own size: the settings screen steps through these in order.
inline constexpr std::array<int, 4> interface_scales = {100, 125, 150, 200};
inline constexpr int default_interface_scale = interface_scales.front();

// The settings file's key; its value is the percent, "150".
inline constexpr std::string_view interface_scale_key = "interface_scale";

inline bool known_interface_scale(int percent) {
    return std::find(interface_scales.begin(), interface_scales.end(), percent) != interface_scales.end();
}

// The scale after percent, back to the first after the last (and from one
// that is not a scale).
inline int next_interface_scale(int percent) {
    const auto at = std::find(interface_scales.begin(), interface_scales.end(), percent);
    if (at == interface_scales.end() || at + 1 == interface_scales.end()) return interface_scales.front();
    return *(at + 1);
}

inline std::string interface_scale_text(int percent) {
    return std::to_string(percent);
}

// The scale as the settings file writes it; "150%" reads as well. Anything
// else is none of the scales.
inline bool read_interface_scale(std::string_view text, int& percent) {
    if (text.ends_with('%')) text.remove_suffix(1);
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end || !known_interface_scale(value)) return false;
    percent = value;
    return true;
}

}  // namespace platform
