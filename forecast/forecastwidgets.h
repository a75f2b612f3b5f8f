#pragma once
#include <cstddef>
#include <string>

namespace durnhollow {

// The widgets the forecast's views write, named in one place for the screens
// that lay them out.
namespace forecast_widgets {

// "What's next": this many items, each a line of what and one of when.
inline constexpr std::size_t due_rows = 8;
inline std::string due_what(std::size_t row) {
    return "due" + std::to_string(row + 1) + "what";
}
inline std::string due_when(std::size_t row) {
    return "due" + std::to_string(row + 1) + "when";
}
inline constexpr const char* due_more = "duemore";
// One line of stores and one of what they afford, per projected hour.
inline std::string stores(std::size_t hour_row) {
    return "stores" + std::to_string(hour_row + 1);
}
inline std::string affordable(std::size_t hour_row) {
    return "afford" + std::to_string(hour_row + 1);
}

// The main screen's three lines under the resource bar.
inline constexpr std::size_t next_rows = 3;
inline std::string next(std::size_t row) {
    return "nextdue" + std::to_string(row + 1);
}

}  // namespace forecast_widgets

}  // namespace durnhollow
