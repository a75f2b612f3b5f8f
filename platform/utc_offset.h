#pragma once
#include <chrono>
#include <cstdint>
#include <ctime>

#include "platform/device_clock.h"

namespace platform {

// How many minutes the device's local time runs ahead of UTC now, from its
// two readings: game minutes are UTC, the times a player reads are local.
inline std::int64_t utc_offset_minutes(const device_clock& clock) {
    const std::tm local = clock.local_time();
    const std::chrono::year_month_day date{std::chrono::year{local.tm_year + 1900},
                                           std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
                                           std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
    const std::int64_t local_seconds =
        static_cast<std::int64_t>(std::chrono::sys_days{date}.time_since_epoch().count()) * 86400 +
        local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
    const std::int64_t difference = local_seconds - clock.unix_seconds();
    // Zones differ by whole minutes; the seconds between the two reads are not a zone.
    return (difference + (difference >= 0 ? 30 : -30)) / 60;
}

}  // namespace platform
