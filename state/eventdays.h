#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "state/storekey.h"

namespace durnhollow {

// Days 1 to 10 each bring one event: the number of the event drawn for the
// day, and whether it was answered.
inline constexpr std::int32_t event_days = 10;

namespace detail {

inline constexpr std::array<store_key, event_days> event_day_keys = {
    "eventday1", "eventday2", "eventday3", "eventday4", "eventday5",
    "eventday6", "eventday7", "eventday8", "eventday9", "eventday10",
};
inline constexpr std::array<store_key, event_days> event_done_keys = {
    "eventday1done", "eventday2done", "eventday3done", "eventday4done", "eventday5done",
    "eventday6done", "eventday7done", "eventday8done", "eventday9done", "eventday10done",
};

}  // namespace detail

constexpr bool is_event_day(std::int32_t d) {
    return d >= 1 && d <= event_days;
}

// The keys of day d's event number and answered flag; d from 1 to 10.
inline store_key event_day_key(std::int32_t d) {
    return detail::event_day_keys.at(static_cast<std::size_t>(d - 1));
}
inline store_key event_done_key(std::int32_t d) {
    return detail::event_done_keys.at(static_cast<std::size_t>(d - 1));
}

}  // namespace durnhollow
