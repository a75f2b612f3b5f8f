#include "forecast/localoffset.h"

#include <chrono>
#include <memory>
#include <optional>

#include "state/statestore.h"

namespace durnhollow {

std::int64_t local_offset_minutes(const platform::device_clock& clock) {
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

namespace {

constexpr const char* kept_tag = "localoffset";

struct kept_offset final : engine::component {
    std::optional<std::int32_t> hour;
    std::int64_t minutes = 0;
};

}  // namespace

std::int64_t local_offset_minutes(game& g) {
    auto* kept = dynamic_cast<kept_offset*>(g.host.find_kept(kept_tag));
    if (kept == nullptr) kept = &dynamic_cast<kept_offset&>(g.host.keep(kept_tag, std::make_unique<kept_offset>()));
    const std::int32_t hour = g.store.getInt("epochminutes") / 60;
    if (kept->hour != hour) {
        kept->hour = hour;
        kept->minutes = local_offset_minutes(g.os.clock);
    }
    return kept->minutes;
}

}  // namespace durnhollow
